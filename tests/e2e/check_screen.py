#!/usr/bin/env python3
"""Checks a screenshot of a tracking run against the calculator's places.

usage: check_screen.py SCREEN.png PLACES.jsonl TRACE_X TRACE_Y ZOOM_X ZOOM_Y

PLACES.jsonl is velmora-calc's JSON, one update per line, for the run's
simulated minutes; slot 1 is the ISS (its ground track must be drawn in slot
1's colour along its places), slot 2 a geostationary satellite (its marker
must sit, in slot 2's colour, at its place). TRACE_X/Y and ZOOM_X/Y are the
screen positions of the orbit window and the zoom window.
"""
import json
import subprocess
import sys

# Marker colours of slots 1 and 2 (no antialiasing: exact pixel values).
SLOT_COLOURS = {1: (0xFF, 0x00, 0x00), 2: (0x00, 0x00, 0xFF)}
# The map picture box: 8,8 in the orbit window, with a 2-pixel border; the
# drawing is 605 x 301 pixels, equirectangular, the equator 2 pixels above
# the middle row.
MAP_OFFSET = 8 + 2
MAP_W, MAP_H = 605, 301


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


def colour_near(pixel, x, y, colour, reach):
    cx, cy = round(x), round(y)
    return any(pixel(cx + dx, cy + dy) == colour
               for dx in range(-reach, reach + 1) for dy in range(-reach, reach + 1))


def main(argv):
    screen, places_file = argv[1], argv[2]
    trace_x, trace_y, zoom_x, zoom_y = (int(v) for v in argv[3:7])
    pixel = read_screen(screen)
    updates = [json.loads(line) for line in open(places_file, encoding="utf-8") if line.strip()]
    slot = {u["time"]: {s["slot"]: s for s in u["slots"]} for u in updates}
    times = [u["time"] for u in updates]
    failures = []

    def on_map(lat, lon):
        x, y = map_pixel(lat, lon)
        return trace_x + MAP_OFFSET + x, trace_y + MAP_OFFSET + y

    # The ISS's ground track over the first hour of simulated minutes: every
    # place must be on a line of its colour (the run lasts far longer).
    first_hour = times[:60]
    missed = [t for t in first_hour
              if not colour_near(pixel, *on_map(slot[t][1]["latitude"], slot[t][1]["longitude"]),
                                 SLOT_COLOURS[1], 1)]
    # A few places may lie under another marker or where the map wraps.
    if len(missed) > len(first_hour) // 10:
        failures.append(f"map: the ISS track misses {len(missed)} of {len(first_hour)} places, "
                        f"first at {missed[:3]}")

    # The geostationary satellite's marker.
    last = slot[times[-1]][2]
    if not colour_near(pixel, *on_map(last["latitude"], last["longitude"]), SLOT_COLOURS[2], 1):
        failures.append(f"map: no slot 2 marker at lat {last['latitude']:.2f} lon {last['longitude']:.2f}")

    for f in failures:
        print("check_screen:", f, file=sys.stderr)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
