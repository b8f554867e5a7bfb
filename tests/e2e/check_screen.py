#!/usr/bin/env python3
"""Checks a screenshot of a tracking run against the calculator's places.

usage: check_screen.py PLACES.jsonl TRACE_X TRACE_Y ZOOM_X ZOOM_Y SCREEN.png [MORE.png ...]

PLACES.jsonl is velmora-calc's JSON, one update per line, for the run's
simulated minutes; slot 1 is the ISS, slot 2 a geostationary satellite.
TRACE_X/Y and ZOOM_X/Y are the screen positions of the orbit window and the
zoom window. SCREEN.png is checked whole:
- map: the ISS's ground track in slot 1's colour along its places, the
  geostationary satellite's marker in slot 2's colour at its place (or the
  vernal equinox's marker over it);
- 3D view: both satellites' traces, dots in their colours at their places
  wherever the globe does not hide them.
The zoom view changes every update, so SCREEN.png and the MORE shots taken
right after it are checked together: the ISS's marker (slot 1's colour) must
stand on the ISS's orbit in at least one of them (the globe hides it for
part of each revolution).
"""
import json
import subprocess
import sys

# Marker colours of slots 1 and 2 (no antialiasing: exact pixel values).
SLOT_COLOURS = {1: (0xFF, 0x00, 0x00), 2: (0x00, 0x00, 0xFF)}
# The vernal equinox's marker on the map: it stands on the equator, is drawn
# over the satellites' markers and passes a geostationary satellite's place
# once a day.
EQUINOX_COLOUR = (0xFF, 0x80, 0x00)
# The map picture box: 8,8 in the orbit window, with a 2-pixel border; the
# drawing is 605 x 301 pixels, equirectangular, the equator 2 pixels above
# the middle row.
MAP_OFFSET = 8 + 2
MAP_W, MAP_H = 605, 301
# The 3D view: 8,320 in the orbit window, 301 x 301 drawing pixels reaching
# 45000 km from the centre; the zoom view: 8,8 in its window, 197 x 197
# reaching 10000 km. x right, y up on the screen (velmora-calc's view3dX/Y).
VIEW3D_OFFSET = (8 + 2, 320 + 2)
VIEW3D_SIZE, VIEW3D_REACH_KM = 301, 45000
ZOOM_OFFSET = (8 + 2, 8 + 2)
ZOOM_SIZE, ZOOM_REACH_KM = 197, 10000
EARTH_RADIUS_KM = 6378


def read_screen(path):
    ppm = subprocess.run(["convert", path, "-depth", "8", "ppm:-"], check=True,
                         capture_output=True).stdout
    # P6 header: magic, width, height, maximum, each followed by one blank.
    fields, pos = [], 0
    while len(fields) < 4:
        while ppm[pos:pos + 1].isspace():
            pos += 1
        end = pos
        while not ppm[end:end + 1].isspace():
            end += 1
        fields.append(ppm[pos:end])
        pos = end
    width, height = int(fields[1]), int(fields[2])
    pixels = ppm[pos + 1:]

    def pixel(x, y):
        if not (0 <= x < width and 0 <= y < height):
            return None
        i = 3 * (y * width + x)
        return tuple(pixels[i:i + 3])
    return pixel


def map_pixel(lat, lon):
    x = MAP_W / 2 + MAP_W / 2 / 180 * lon
    y = MAP_H / 2 - MAP_H / 2 / 90 * lat - 2
    return x, y


def view_pixel(size, reach_km, x_km, y_km):
    centre = size / 2
    scale = centre / reach_km
    return centre + x_km * scale, centre - y_km * scale


def hidden_by_globe(body):
    """Behind the globe's disc as the viewer sees it (Z toward the viewer)."""
    return body["view3dZ"] < 0 and (body["view3dX"] ** 2 + body["view3dY"] ** 2) ** 0.5 < EARTH_RADIUS_KM


def colour_near(pixel, x, y, colour, reach):
    cx, cy = round(x), round(y)
    return any(pixel(cx + dx, cy + dy) == colour
               for dx in range(-reach, reach + 1) for dy in range(-reach, reach + 1))


def track_misses(pixel, places, where, colour):
    """Places (of the first hour) without the colour within a pixel."""
    return [t for t, body in places if not colour_near(pixel, *where(body), colour, 1)]


def check_track(failures, what, places, pixel, where, colour):
    missed = track_misses(pixel, places, where, colour)
    # A few places may lie under a marker or where the map wraps.
    if not places or len(missed) > len(places) // 10:
        failures.append(f"{what}: {len(missed)} of {len(places)} places without the colour, "
                        f"first at {missed[:3]}")


def distance_to_polyline(x, y, points):
    best = float("inf")
    for (ax, ay), (bx, by) in zip(points, points[1:]):
        dx, dy = bx - ax, by - ay
        length2 = dx * dx + dy * dy
        t = 0 if length2 == 0 else max(0.0, min(1.0, ((x - ax) * dx + (y - ay) * dy) / length2))
        px, py = ax + t * dx, ay + t * dy
        best = min(best, ((x - px) ** 2 + (y - py) ** 2) ** 0.5)
    return best


def connected_parts(pixels):
    """The 8-connected parts of a set of pixels."""
    left, parts = set(pixels), []
    while left:
        stack = [left.pop()]
        part = list(stack)
        while stack:
            x, y = stack.pop()
            for dx in (-1, 0, 1):
                for dy in (-1, 0, 1):
                    q = (x + dx, y + dy)
                    if q in left:
                        left.remove(q)
                        stack.append(q)
                        part.append(q)
        parts.append(part)
    return parts


def main(argv):
    places_file = argv[1]
    trace_x, trace_y, zoom_x, zoom_y = (int(v) for v in argv[2:6])
    screens = argv[6:]
    pixel = read_screen(screens[0])
    updates = [json.loads(line) for line in open(places_file, encoding="utf-8") if line.strip()]
    bodies = [(u["time"], {s["slot"]: s for s in u["slots"]}) for u in updates]
    first_hour = bodies[:60]  # the run lasts far longer
    failures = []

    def on_map(body):
        x, y = map_pixel(body["latitude"], body["longitude"])
        return trace_x + MAP_OFFSET + x, trace_y + MAP_OFFSET + y

    def on_view3d(body):
        x, y = view_pixel(VIEW3D_SIZE, VIEW3D_REACH_KM, body["view3dX"], body["view3dY"])
        return trace_x + VIEW3D_OFFSET[0] + x, trace_y + VIEW3D_OFFSET[1] + y

    def on_zoom(body):
        x, y = view_pixel(ZOOM_SIZE, ZOOM_REACH_KM, body["view3dX"], body["view3dY"])
        return zoom_x + ZOOM_OFFSET[0] + x, zoom_y + ZOOM_OFFSET[1] + y

    # Map: the ISS's ground track and the geostationary marker.
    check_track(failures, "map, ISS track", [(t, b[1]) for t, b in first_hour], pixel, on_map, SLOT_COLOURS[1])
    last = bodies[-1][1][2]
    at = on_map(last)
    if not colour_near(pixel, *at, SLOT_COLOURS[2], 1) and not colour_near(pixel, *at, EQUINOX_COLOUR, 1):
        failures.append(f"map: no slot 2 marker at lat {last['latitude']:.2f} lon {last['longitude']:.2f}")

    # 3D view: both traces where the globe does not hide them.
    for k, name in ((1, "ISS"), (2, "geostationary")):
        visible = [(t, b[k]) for t, b in first_hour if not hidden_by_globe(b[k])]
        check_track(failures, f"3D view, {name} trace", visible, pixel, on_view3d, SLOT_COLOURS[k])

    # Zoom view: the ISS's marker, a filled dot (unlike the one-pixel radius
    # lines and range shells), must stand on the ISS's orbit in the shots
    # where the globe does not hide it. The subsolar marker is the other red
    # dot, so one dot on the orbit is enough.
    orbit = [on_zoom(b[1]) for _, b in bodies[:100]]  # more than one revolution
    left, top = (int(v) for v in on_zoom({"view3dX": -ZOOM_REACH_KM, "view3dY": ZOOM_REACH_KM}))
    on_orbit = 0
    for shot in screens:
        shot_pixel = read_screen(shot)
        red = {(x, y) for x in range(left, left + ZOOM_SIZE) for y in range(top, top + ZOOM_SIZE)
               if shot_pixel(x, y) == SLOT_COLOURS[1]}
        # Inside a dot most neighbours are red (another satellite's line may
        # cross it); along a line or where lines meet, at most four.
        inside = {(x, y) for x, y in red
                  if sum((x + dx, y + dy) in red for dx in (-1, 0, 1) for dy in (-1, 0, 1)) - 1 >= 5}
        centres = [(sum(x for x, _ in d) / len(d), sum(y for _, y in d) / len(d)) for d in connected_parts(inside)]
        if any(distance_to_polyline(x, y, orbit) <= 2 for x, y in centres):
            on_orbit += 1
    if on_orbit == 0:
        failures.append(f"zoom view: no ISS marker on the ISS's orbit in any of {len(screens)} shots")

    for f in failures:
        print("check_screen:", f, file=sys.stderr)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
