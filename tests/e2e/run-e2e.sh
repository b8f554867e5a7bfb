#!/bin/sh
# The program as a user runs it, on a real X server (Xvfb), driven by xdotool,
# three times: as it starts (the accurate model), with --classic (the simple
# model), and with --classic in English (--lang en). Each run: logo, the
# update-check messages, the preset element file, ISS and HIMAWARI-9 ticked,
# simulation mode, start; the orbit window's title names the model; some
# seconds of running; screenshots whose pixels must show each satellite's
# colour where velmora-calc, with the same model, puts it on the map, in the
# 3D view and in the zoom view (check_screen.py);
# then stop, close and quit, and the program must end with status 0 and
# have kept the simulation mode in its settings file. Every run has a
# settings folder of its own, empty at its start. The start's information
# box about stale elements must show exactly when velmora-calc --list --ages
# finds a tracked set stale, and is confirmed.
# A third run with a faked wall clock a few minutes before a visible ISS pass,
# --notify, the ISS ticked and real time: a stand-in notification service on
# a private session bus must receive exactly one notice naming the ISS.
# A fourth run during that pass with Hamlib's dummy rotator and radio
# (rotctld -m 1, rigctld -m 1) on free loopback ports and --rotctld,
# --rigctld, --downlink and --uplink: the radio must be tuned off the
# nominal downlink by a Doppler shift the ISS can have, the rotator must
# turn, and the station window is kept as a screenshot.
#
# In every run the download tool the program starts reaches only a closed
# loopback port, as on a machine without a network.
#
# Usage: tests/e2e/run-e2e.sh [BUILD_DIR]   (default: build)
# E2E_DISPLAY=N uses display :N instead of the first free one.
set -eu
cd "$(dirname "$0")/../.."
build="${1:-build}"
here="tests/e2e"

for tool in Xvfb xdotool import python3; do
  command -v "$tool" >/dev/null 2>&1 || { echo "e2e: $tool is missing (scripts/install-deps.sh)" >&2; exit 1; }
done

work="$(mktemp -d "${TMPDIR:-/tmp}/velmora-e2e-XXXXXX")"
xvfb_pid=""
program_pid=""
standin_pid=""
bus_pid=""
daemon_pids=""
finish() {
  for pid in $daemon_pids; do kill "$pid" 2>/dev/null || true; done
  [ -n "$program_pid" ] && kill "$program_pid" 2>/dev/null || true
  [ -n "$standin_pid" ] && kill "$standin_pid" 2>/dev/null || true
  [ -n "$bus_pid" ] && kill "$bus_pid" 2>/dev/null || true
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap finish EXIT

# Xvfb picks a free display number itself and writes it to fd 3, unless
# E2E_DISPLAY names one (on a machine shared with other X servers).
if [ -n "${E2E_DISPLAY:-}" ]; then
  Xvfb ":$E2E_DISPLAY" -screen 0 1280x1024x24 -nolisten tcp 2>"$work/xvfb.log" &
  xvfb_pid=$!
  for _ in $(seq 50); do xdpyinfo -display ":$E2E_DISPLAY" >/dev/null 2>&1 && break; sleep 0.1; done
  echo "$E2E_DISPLAY" >"$work/display"
else
  Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
  xvfb_pid=$!
fi
for _ in $(seq 50); do [ -s "$work/display" ] && break; sleep 0.1; done
[ -s "$work/display" ] || { echo "e2e: Xvfb did not start" >&2; cat "$work/xvfb.log" >&2; exit 1; }
DISPLAY=":$(cat "$work/display")"
export DISPLAY
unset QT_QPA_PLATFORM

fail() {
  echo "e2e: $*" >&2
  import -window root "$work/failure.png" 2>/dev/null && cp "$work/failure.png" "$build/e2e-failure.png" &&
    echo "e2e: screen at the failure: $build/e2e-failure.png" >&2
  exit 1
}

# The visible window with exactly this title, waiting up to $2 seconds.
window() {
  for _ in $(seq $(( $2 * 10 ))); do
    id="$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n 1)" || true
    [ -n "$id" ] && { echo "$id"; return 0; }
    sleep 0.1
  done
  return 1
}

click() {  # window x y (window coordinates)
  xdotool mousemove --window "$1" "$2" "$3" click 1
  sleep 0.3
}

# Where the program placed a window.
geometry() {
  xdotool getwindowgeometry --shell "$1" | sed -n 's/^[XY]=//p' | tr '\n' ' '
}

# Logo (10 s), then the update check's messages (no manifest on this
# machine), each confirmed with Enter, until the element choice shows; the
# preset file chosen, the control panel's window id in $panel.
reach_panel() {
  choice=""
  for _ in $(seq 60); do
    choice="$(window 'VELMORA \(TLE\)' 1)" && break
    if box="$(window information 1)"; then
      xdotool windowfocus --sync "$box" key Return
    fi
  done
  [ -n "$choice" ] || fail "$1: the element choice did not appear"
  xdotool windowfocus --sync "$choice" key Return  # the preset file

  panel="$(window VELMORA 10)" || fail "$1: the control panel did not appear"
}

# Whether an element set of the file $1 is stale at the JST time $2 ("" for
# now), by velmora-calc's ages: each further argument "number:days" names a
# set and the age past which it is stale (14 near-Earth, 60 deep-space); an
# epoch more than 14 days ahead is stale too.
stale_at() {
  tle="$1" at="$2"
  shift 2
  if [ -n "$at" ]; then
    ages="$("$build/bin/velmora-calc" --tle "$tle" --list --ages --at "$at")" || fail "velmora-calc --ages failed"
  else
    ages="$("$build/bin/velmora-calc" --tle "$tle" --list --ages)" || fail "velmora-calc --ages failed"
  fi
  for set in "$@"; do
    echo "$ages" | awk -v n="${set%%:*}" -v days="${set#*:}" \
      'NF >= 4 && $(NF-3) == n && ($NF > days + 0 || $NF < -14) { found = 1 } END { exit !found }' && return 0
  done
  return 1
}

# Tracking start tells of stale elements in one information box, which must
# show ($2 = yes) and is confirmed with Enter, or must not show ($2 = no).
confirm_age_box() {
  if [ "$2" = yes ]; then
    box="$(window information 10)" || fail "$1: no information box about the stale elements at the start"
    xdotool windowfocus --sync "$box" key Return
    for _ in $(seq 50); do
      xdotool search --onlyvisible --name '^information$' >/dev/null 2>&1 || return 0
      sleep 0.1
    done
    fail "$1: the information box about the stale elements did not close"
  elif window information 3 >/dev/null; then
    fail "$1: an information box at the start although the elements are fresh"
  fi
}

# Stop, close the orbit window and quit from the control panel: the program
# must end, with status 0.
stop_and_quit() {  # run-name trace-window panel-window
  click "$2" 488 612  # stop
  click "$2" 568 612  # close
  click "$3" 172 564  # quit
  for _ in $(seq 100); do
    kill -0 "$program_pid" 2>/dev/null || break
    sleep 0.1
  done
  if kill -0 "$program_pid" 2>/dev/null; then fail "$1: the program did not end after quit"; fi
  status=0
  wait "$program_pid" || status=$?
  program_pid=""
  [ "$status" -eq 0 ] || { cat "$run/velmora.log" >&2; fail "$1: the program ended with status $status"; }
}

# One run: the program started with the options $2 (a name of the run in $1),
# its orbit window titled $3, $4 seconds of tracking, its screen checked
# against velmora-calc with the options $5.
run_and_check() {
  name="$1" options="$2" title="$3" seconds="$4" calc_options="$5"
  # A private copy of the program's folder: the run writes nothing into the build.
  run="$work/$name"
  mkdir -p "$run/bin"
  cp -r "$build/bin/." "$run/bin/"
  offline_sources "$run/bin"
  # Settings of its own, empty: the run starts as a first start.
  (cd "$run/bin" && XDG_CONFIG_HOME="$run/config" exec ./velmora $options) >"$run/velmora.log" 2>&1 &
  program_pid=$!

  reach_panel "$name"
  # List rows are 17 px from the top of the list (at 16,32): ISS row 0, HIMAWARI-9 row 2.
  click "$panel" 30 40
  click "$panel" 30 73
  click "$panel" 140 200  # simulation
  click "$panel" 50 290   # visibility circles off, so the tracks stay on the map
  start_time="$(TZ=Asia/Tokyo date '+%Y/%m/%d %H:%M:%S')"
  stale=no
  stale_at "$run/bin/TLE.txt" "$start_time" 25544:14 41836:60 && stale=yes
  click "$panel" 175 532  # start

  trace="$(window "$title" 10)" || fail "$name: no orbit window titled $title"
  zoom="$(window 'VELMORA \(3D zoom\)' 10)" || fail "$name: the zoom window did not appear"
  # The ticks wait for the box, so the simulated time does not run ahead.
  confirm_age_box "$name" "$stale"
  sleep "$seconds"
  import -window root "$run/screen.png"
  cp "$run/screen.png" "$build/e2e-screen-$name.png"
  # The zoom view is redrawn every update, and the globe hides the ISS for
  # part of each revolution: more shots over most of a revolution (about 6 s
  # of one simulated minute per tick).
  for n in 01 02 03 04 05 06 07 08 09 10 11 12; do
    sleep 0.5
    import -window root "$run/zoom$n.png"
  done

  # Where the program placed its windows, for the checker.
  trace_at="$(geometry "$trace")"
  zoom_at="$(geometry "$zoom")"

  stop_and_quit "$name" "$trace" "$panel"
  grep -q '^mode=simulation' "$run/config/velmora/velmora.conf" 2>/dev/null ||
    fail "$name: the settings file does not keep the simulation mode"

  # The satellites' places from the calculator: the simulation starts at the
  # start time and moves one minute per tick.
  "$build/bin/velmora-calc" --tle "$run/bin/TLE.txt" --sat 25544 --sat 41836 --start "$start_time" \
    --at "$start_time" --steps 120 --step-min 1 $calc_options >"$run/places.jsonl" || fail "$name: velmora-calc failed"
  if ! python3 "$here/check_screen.py" "$run/places.jsonl" $trace_at $zoom_at "$run/screen.png" "$run"/zoom??.png; then
    rm -rf "$build/e2e-failure" && mkdir "$build/e2e-failure"
    cp "$run/places.jsonl" "$run"/*.png "$build/e2e-failure/"
    echo "$trace_at $zoom_at" >"$build/e2e-failure/windows.txt"
    fail "$name: the screen does not show the satellites where they are (shots and places: $build/e2e-failure/)"
  fi
  echo "e2e: $name: passed"
}

# The notices: the clock faked to 2026/08/22 02:24 JST, nine minutes before
# the ISS rises over the default landmark (137 E, 35 N) for its visible pass
# of 02:33 (velmora-calc --passes), seen from 02:41:12 when it leaves the
# Earth's shadow; with --notify 20 its notice is due as tracking starts, and
# the following updates must not repeat it.
notice_run() {
  for tool in faketime dbus-daemon; do
    command -v "$tool" >/dev/null 2>&1 || fail "notice: $tool is missing (scripts/install-deps.sh)"
  done
  run="$work/notice"
  mkdir -p "$run/bin"
  cp -r "$build/bin/." "$run/bin/"
  offline_sources "$run/bin"
  dbus-daemon --session --nofork --print-address=3 3>"$run/bus" 2>"$run/bus.log" &
  bus_pid=$!
  for _ in $(seq 50); do [ -s "$run/bus" ] && break; sleep 0.1; done
  DBUS_SESSION_BUS_ADDRESS="$(head -n 1 "$run/bus")"
  [ -n "$DBUS_SESSION_BUS_ADDRESS" ] || fail "notice: the session bus did not start"
  export DBUS_SESSION_BUS_ADDRESS
  : >"$run/notices.txt"
  "$here/notice_standin.py" "$run/notices.txt" >"$run/standin.log" 2>&1 &
  standin_pid=$!
  for _ in $(seq 100); do grep -q ready "$run/standin.log" && break; sleep 0.1; done
  grep -q ready "$run/standin.log" || { cat "$run/standin.log" >&2; fail "notice: the stand-in service did not start"; }

  (cd "$run/bin" && XDG_CONFIG_HOME="$run/config" TZ=UTC FAKETIME_DONT_FAKE_MONOTONIC=1 \
    exec faketime -f "@2026-08-21 17:24:00" ./velmora --notify 20) \
    >"$run/velmora.log" 2>&1 &
  program_pid=$!
  reach_panel notice
  click "$panel" 30 40    # the ISS, real time as the panel starts
  stale=no
  stale_at "$run/bin/TLE.txt" "2026/08/22 02:24:00" 25544:14 && stale=yes
  click "$panel" 175 532  # start
  trace="$(window 'VELMORA \(orbit\)' 10)" || fail "notice: the orbit window did not appear"
  confirm_age_box notice "$stale"
  for _ in $(seq 100); do [ -s "$run/notices.txt" ] && break; sleep 0.1; done
  sleep 12  # two more updates, which must not repeat it
  count="$(wc -l <"$run/notices.txt")"
  [ "$count" -eq 1 ] || { cat "$run/notices.txt" >&2; fail "notice: $count notices instead of one"; }
  grep -q "^VELMORA	ISS (ZARYA) がまもなく見えます	" "$run/notices.txt" ||
    { cat "$run/notices.txt" >&2; fail "notice: the notice does not name the ISS"; }

  stop_and_quit notice "$trace" "$panel"
  kill "$standin_pid" "$bus_pid" 2>/dev/null || true
  standin_pid="" bus_pid=""
  unset DBUS_SESSION_BUS_ADDRESS
  echo "e2e: notice: passed ($(cut -f 3 "$run/notices.txt"))"
}

# A free TCP port on 127.0.0.1.
free_port() {
  python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])'
}

# The download tool the program starts reaches nothing outside this machine:
# its source is a loopback port where nothing listens, as on a machine
# without a network.
offline_sources() {  # program folder
  printf 'complete=http://127.0.0.1:%s/elements.txt\nrelease=\n' "$(free_port)" >"$1/velmora-sources.txt"
}

# One get command to a Hamlib daemon; its reply lines joined by spaces.
ask_daemon() {  # port command
  python3 - "$1" "$2" <<'PY'
import socket, sys
s = socket.create_connection(("127.0.0.1", int(sys.argv[1])), timeout=2)
s.sendall((sys.argv[2] + "\n").encode())
lines = 2 if sys.argv[2] == "p" else 1
data = b""
while data.count(b"\n") < lines:
    data += s.recv(256)
print(" ".join(data.decode().split()))
PY
}

station_run() {
  for tool in rotctld rigctld faketime; do
    command -v "$tool" >/dev/null 2>&1 || fail "station: $tool is missing (scripts/install-deps.sh)"
  done
  run="$work/station"
  mkdir -p "$run/bin"
  cp -r "$build/bin/." "$run/bin/"
  offline_sources "$run/bin"
  rot_port="$(free_port)"
  rig_port="$(free_port)"
  rotctld -m 1 -T 127.0.0.1 -t "$rot_port" >"$run/rotctld.log" 2>&1 &
  daemon_pids="$daemon_pids $!"
  rigctld -m 1 -T 127.0.0.1 -t "$rig_port" >"$run/rigctld.log" 2>&1 &
  daemon_pids="$daemon_pids $!"
  # The radio in split operation, as a station that transmits on the uplink
  # sets it: without split the dummy radio's transmit frequency follows every
  # F, as a real radio's does.
  for attempt in 1 2 3 4 5 6 7 8 9 10; do
    [ "$(ask_daemon "$rig_port" "S 1 VFOB" 2>/dev/null)" = "RPRT 0" ] && break
    [ "$attempt" -eq 10 ] && fail "station: rigctld did not take split operation"
    sleep 0.5
  done
  (cd "$run/bin" && XDG_CONFIG_HOME="$run/config" TZ=UTC FAKETIME_DONT_FAKE_MONOTONIC=1 \
    exec faketime -f "@2026-08-21 17:37:00" ./velmora \
     --rotctld "127.0.0.1:$rot_port" --rigctld "127.0.0.1:$rig_port" --downlink 437.800 --uplink 145.990) \
    >"$run/velmora.log" 2>&1 &
  program_pid=$!
  reach_panel station
  click "$panel" 30 40    # the ISS, real time as the panel starts
  click "$panel" 175 532  # start
  trace="$(window 'VELMORA \(orbit\)' 10)" || fail "station: the orbit window did not appear"
  station="$(window 'アンテナ・無線機' 10)" || fail "station: the station window did not appear"
  sleep 4
  import -window "$station" "$build/e2e-station.png" 2>/dev/null || true
  downlink="$(ask_daemon "$rig_port" f)"
  uplink="$(ask_daemon "$rig_port" i)"
  position="$(ask_daemon "$rot_port" p)"
  # The ISS's range rate stays within 7.8 km/s: 11.4 kHz at 437.8 MHz.
  python3 -c "import sys; d, u = float('$downlink'), float('$uplink'); \
sys.exit(not (0 < abs(d - 437.8e6) < 11400 and 0 < abs(u - 145.99e6) < 3800 and (d - 437.8e6) * (u - 145.99e6) < 0))" ||
    fail "station: the radio was tuned to $downlink / $uplink"
  [ "$position" != "0.00 0.00" ] || fail "station: the rotator did not turn"

  stop_and_quit station "$trace" "$panel"
  for pid in $daemon_pids; do kill "$pid" 2>/dev/null || true; done
  daemon_pids=""
  echo "e2e: station: passed (downlink $downlink Hz, uplink $uplink Hz, rotator at $position)"
}

run_and_check accurate "" 'VELMORA \(orbit\)' 30 ""
# The simple model, as the worked examples compute: a shorter run.
run_and_check classic --classic 'VELMORA \(orbit\) - 簡易モデル' 15 "--model classic"
# The same in English: the orbit window's title says so.
run_and_check english "--classic --lang en" 'VELMORA \(orbit\) - Simple model' 15 "--model classic"
notice_run
station_run
echo "e2e: passed"
