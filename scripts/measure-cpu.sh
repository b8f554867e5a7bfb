#!/bin/sh
# The program's CPU use as a user runs it: under its own Xvfb, five
# satellites of the preset element file in a simulation run with every view
# open (visibility circles, sky view, view from satellite 1, orbit element
# window), driven by xdotool as tests/e2e/run-e2e.sh drives it. After a few
# seconds of settling, the CPU time of the program and of its X server is read
# from /proc/PID/stat over SECONDS (default 60).
#
# With PEER=1, gpredict (if installed; for measuring only, nothing of the
# project uses it) runs at the same time under a second Xvfb, tracking the
# same five element sets in a module with its map, list and polar views, at
# its fastest time throttle, and is measured over the same seconds.
#
# A measuring tool, not a test: it is not run by the tests or CI.
# Usage: scripts/measure-cpu.sh [BUILD_DIR] [SECONDS]   (default: build 60)
set -eu
cd "$(dirname "$0")/.."
build="${1:-build}"
seconds="${2:-60}"

for tool in Xvfb xdotool import; do
  command -v "$tool" >/dev/null 2>&1 || { echo "measure-cpu: $tool is missing" >&2; exit 1; }
done
[ -x "$build/bin/velmora" ] || { echo "measure-cpu: no $build/bin/velmora (build it first)" >&2; exit 1; }

work="$(mktemp -d "${TMPDIR:-/tmp}/velmora-cpu-XXXXXX")"
pids=""
finish() {
  for pid in $pids; do kill "$pid" 2>/dev/null || true; done
  rm -rf "$work"
}
trap finish EXIT

ticks_per_second="$(getconf CLK_TCK)"

# User plus system time of a process in clock ticks (the fields after the
# command name, which may hold spaces).
cpu_ticks() {
  sed 's/^.*) //' "/proc/$1/stat" | awk '{ print $12 + $13 }'
}

# Starts an Xvfb on a free display and makes it DISPLAY; its pid in xvfb_pid.
start_xvfb() {
  Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display.$1" 2>"$work/xvfb.$1.log" &
  xvfb_pid=$!
  pids="$pids $xvfb_pid"
  for _ in $(seq 50); do [ -s "$work/display.$1" ] && break; sleep 0.1; done
  [ -s "$work/display.$1" ] || { echo "measure-cpu: Xvfb did not start" >&2; exit 1; }
  DISPLAY=":$(cat "$work/display.$1")"
  export DISPLAY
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

start_velmora() {
  start_xvfb velmora
  velmora_x="$xvfb_pid"
  unset QT_QPA_PLATFORM
  mkdir -p "$work/velmora"
  cp -r "$build/bin/." "$work/velmora/"
  (cd "$work/velmora" && exec ./velmora) >"$work/velmora.log" 2>&1 &
  velmora_pid=$!
  pids="$pids $velmora_pid"

  # Logo, then the update check's messages, until the element choice shows.
  choice=""
  for _ in $(seq 60); do
    choice="$(window 'VELMORA \(TLE\)' 1)" && break
    if box="$(window information 1)"; then xdotool windowfocus --sync "$box" key Return; fi
  done
  [ -n "$choice" ] || { echo "measure-cpu: the element choice did not appear" >&2; exit 1; }
  xdotool windowfocus --sync "$choice" key Return  # the preset file
  panel="$(window VELMORA 10)" || { echo "measure-cpu: no control panel" >&2; exit 1; }
  # List rows 0..4 (14 px apart), slowly enough that no two clicks make a
  # double click.
  for y in 40 54 68 82 96; do click "$panel" 30 "$y"; sleep 0.4; done
  click "$panel" 140 200  # simulation (the visibility circles are ticked already)
  click "$panel" 50 338   # sky view
  click "$panel" 50 362   # view from a satellite
  click "$panel" 175 532  # start
  trace="$(window 'VELMORA \(orbit\)' 10)" || { echo "measure-cpu: no orbit window" >&2; exit 1; }
  satview="$(window '衛星からの眺め' 10)" || { echo "measure-cpu: no satellite view" >&2; exit 1; }
  click "$satview" 40 240  # viewpoint: satellite 1
  click "$trace" 388 612   # orbit element
  window 'VELMORA \(orbit element\)' 10 >/dev/null || { echo "measure-cpu: no element window" >&2; exit 1; }
}

# gpredict with its own home: the five element sets, a module tracking them,
# the time controller at its fastest throttle.
start_peer() {
  command -v gpredict >/dev/null 2>&1 || { echo "measure-cpu: gpredict is not installed" >&2; return 1; }
  start_xvfb peer
  peer_x="$xvfb_pid"
  home="$work/peer"
  conf="$home/.config/Gpredict"
  mkdir -p "$conf/satdata" "$conf/modules"
  # The preset file: three lines per set (name, line 1, line 2).
  awk -v dir="$conf/satdata" '
    NR % 3 == 1 { name = $0; sub(/ +\r?$/, "", name) }
    NR % 3 == 2 { l1 = $0; sub(/\r$/, "", l1) }
    NR % 3 == 0 && NR <= 15 {
      l2 = $0; sub(/\r$/, "", l2); id = substr(l1, 3, 5) + 0
      f = dir "/" id ".sat"
      print "[Satellite]\nVERSION=1.1\nNAME=" name "\nNICKNAME=" name "\nTLE1=" l1 "\nTLE2=" l2 "\nSTATUS=0" > f
      ids = ids id ";"
    }
    END { print ids > (dir "/ids") }' "$build/bin/TLE.txt"
  printf '[GLOBAL]\nSATELLITES=%s\n' "$(cat "$conf/satdata/ids")" >"$conf/modules/Five.mod"
  printf '[QTH]\nDESCRIPTION=Landmark\nLOCATION=Landmark\nLAT=35.0\nLON=137.0\nALT=0\nWX=\n' >"$conf/landmark.qth"
  printf '[GLOBAL]\nOPEN_MODULES=Five\nDEFAULT_QTH=landmark.qth\n[TLE]\nAUTO_UPDATE_FREQ=0\n' >"$conf/gpredict.cfg"
  (HOME="$home" exec gpredict) >"$work/peer.log" 2>&1 &
  peer_pid=$!
  pids="$pids $peer_pid"
  peer_window="$(window 'Gpredict: Five' 20)" || { echo "measure-cpu: gpredict showed no window" >&2; return 1; }
  sleep 2
  # The module's menu (its button at the top right of the 700 px wide
  # window at 0,0), its item "Time Controller", then the throttle at 100.
  click "$peer_window" 680 45
  xdotool mousemove 760 189 click 1
  controller="$(window 'Time Controller.*' 10)" || { echo "measure-cpu: no time controller" >&2; return 1; }
  xdotool windowmove --sync "$controller" 720 0
  xdotool mousemove --window "$controller" 290 152 click --repeat 3 1
  xdotool key ctrl+a
  xdotool type 100
  xdotool key Tab
}

start_velmora
peer=""
if [ "${PEER:-0}" = 1 ]; then
  if start_peer; then peer=1; fi
fi
sleep 3
v0="$(cpu_ticks "$velmora_pid")"; vx0="$(cpu_ticks "$velmora_x")"
if [ -n "$peer" ]; then p0="$(cpu_ticks "$peer_pid")"; px0="$(cpu_ticks "$peer_x")"; fi
sleep "$seconds"
v1="$(cpu_ticks "$velmora_pid")"; vx1="$(cpu_ticks "$velmora_x")"
if [ -n "$peer" ]; then p1="$(cpu_ticks "$peer_pid")"; px1="$(cpu_ticks "$peer_x")"; fi

DISPLAY=":$(cat "$work/display.velmora")" import -window root "$build/cpu-velmora.png"
cpu_s() { awk -v t="$1" -v k="$ticks_per_second" 'BEGIN { printf "%.2f", t / k }'; }
echo "velmora: $(cpu_s $((v1 - v0))) CPU-s in $seconds s (its X server $(cpu_s $((vx1 - vx0))))"
if [ -n "$peer" ]; then
  DISPLAY=":$(cat "$work/display.peer")" import -window root "$build/cpu-peer.png"
  echo "gpredict: $(cpu_s $((p1 - p0))) CPU-s in $seconds s (its X server $(cpu_s $((px1 - px0))))"
  awk -v v=$((v1 - v0)) -v p=$((p1 - p0)) 'BEGIN { if (p > 0) printf "ratio: %.2f x the peer\n", v / p }'
fi
echo "screens: $build/cpu-velmora.png${peer:+ $build/cpu-peer.png}"
