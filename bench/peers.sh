#!/usr/bin/env bash
# Glimmerpop beside two bubble shooters packaged by Debian (Frozen Bubble, XBubble), on one X
# server of our own, each program run in turn: time to its window, time to its first complete
# screen, memory after about 10 s, CPU sitting still in a game and in play (with input), and
# frames per second in play. Prints min / median / max over the runs.
#
# The window and first screen are timed on a start as a player makes it (no options that skip
# a menu), so each program is timed on the first screen it shows: Glimmerpop's title, the
# peers' own. A second start goes straight into a game for memory, CPU and frames: Glimmerpop
# on level 1 with its aiming guide closed. Glimmerpop keeps one data folder over the runs, so
# the first run starts with no rasterised pictures kept and the later ones with them.
#
#   bench/peers.sh [GLIMMERPOP_BINARY] [RUNS]       (defaults: build/release/glimmerpop, 3)
#
# Needs Xvfb, xdotool, python3, bc and a C compiler; the peers come from
#   apt-get install frozen-bubble xbubble xdotool
# A program that is not installed is left out of the table.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
game="$(realpath "${1:-$here/../build/release/glimmerpop}")"
runs="${2:-3}"
work="$(mktemp -d)"
trap 'kill "${xvfb:-}" 2>/dev/null || true; rm -rf "$work"' EXIT

cc -O2 -o "$work/frame_counter" "$here/peers/frame_counter.c" "$(ls /usr/lib/*/libXdamage.so.1 | head -1)" -lX11
cc -O2 -o "$work/first_screen" "$here/peers/first_screen.c" "$(ls /usr/lib/*/libXext.so.6 | head -1)" -lX11

# A display number of the server's own choosing (a guessed one may be another server's), and no
# reset when the last client leaves: a program starting during one finds no display.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3>"$work/display" >/dev/null 2>&1 &
xvfb=$!
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.05; done
DISPLAY=":$(head -1 "$work/display")"
export DISPLAY
for _ in $(seq 100); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.05; done
export SDL_AUDIODRIVER=dummy
hz=$(getconf CLK_TCK)

now() { date +%s.%N; }
cpu_ticks() { awk '{print $14 + $15 + $16 + $17}' "/proc/$1/stat"; }
# CPU of the process over N seconds, in percent of one core.
cpu_over() {
  local a b
  a=$(cpu_ticks "$1")
  sleep "$2"
  b=$(cpu_ticks "$1")
  echo "scale=1; ($b - $a) * 100 / ($hz * $2)" | bc
}
rss_mb() { awk '/^VmRSS/ {printf "%.1f", $2 / 1024}' "/proc/$1/status"; }

# Play input: the mouse aims and shoots (Glimmerpop), or the arrow keys do (the peers).
play_input() {
  local how=$1 window=$2 seconds=$3 end
  end=$(echo "$(now) + $seconds" | bc)
  xdotool windowfocus "$window" 2>/dev/null || true
  while [ "$(echo "$(now) < $end" | bc)" = 1 ]; do
    if [ "$how" = mouse ]; then
      eval "$(xdotool getwindowgeometry --shell "$window")"
      xdotool mousemove --window "$window" $((WIDTH / 2)) $((HEIGHT * 3 / 4)) mousedown 1
      for x in $(seq $((WIDTH / 4)) 8 $((WIDTH * 3 / 4))); do
        xdotool mousemove --window "$window" "$x" $((HEIGHT / 2))
        sleep 0.016
      done
      xdotool mouseup 1
    else
      xdotool keydown Left; sleep 0.4; xdotool keyup Left
      xdotool keydown Right; sleep 0.4; xdotool keyup Right
      xdotool key Up
    fi
  done
}

measure() {
  local name=$1 title=$2 how=$3 enter=$4 plain=$5
  shift 5
  local window shown first pid
  # shellcheck disable=SC2086
  read -r shown first <<<"$("$work/first_screen" 5 "$title" $plain)"
  "$@" >"$work/$name.log" 2>&1 &
  pid=$!
  window=""
  for _ in $(seq 2000); do
    window=$(xdotool search --onlyvisible --name "$title" 2>/dev/null | head -1 || true)
    [ -n "$window" ] && break
    sleep 0.005
  done
  # A program that fails to start is left out of this run, and the runs go on.
  [ -z "$window" ] && { echo "$name: no window; its last words:" >&2; tail -3 "$work/$name.log" >&2; kill "$pid" 2>/dev/null || true; wait "$pid" 2>/dev/null || true; return 0; }
  sleep 4  # the level's opening, then its guide panel comes in (about 3 s)
  # Into a game where the program opens on a menu; Glimmerpop's first level opens with its
  # aiming guide, closed by the tick at the bottom of the panel.
  xdotool windowfocus "$window" 2>/dev/null || true
  if [ "$how" = mouse ]; then
    eval "$(xdotool getwindowgeometry --shell "$window")"
    xdotool mousemove --window "$window" $((WIDTH / 2)) $((HEIGHT * 737 / 1000)) click 1
  fi
  for _ in $(seq "$enter"); do
    xdotool key Return
    sleep 0.7
  done
  sleep 2
  local still mem play fps
  still=$(cpu_over "$pid" 5)
  mem=$(rss_mb "$pid")
  "$work/frame_counter" "$window" 5 >"$work/fps" &
  local counter=$!
  play_input "$how" "$window" 5 &
  local input=$!
  play=$(cpu_over "$pid" 5)
  wait "$counter" "$input" 2>/dev/null || true
  fps=$(cat "$work/fps")
  kill "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  echo "$name ${shown:-NA} ${first:-NA} $mem $still $play $fps" >>"$work/results"
}

# name | window title | input | Return presses into a game | plain start | start into a game
glimmerpop="$game --data-dir $work/glimmerpop-data"
programs=("Glimmerpop|Glimmerpop|mouse|0|$glimmerpop|$glimmerpop --level 1")
frozen="/usr/games/frozen-bubble --no-sound --no-fullscreen"
[ -x /usr/games/frozen-bubble ] && programs+=("Frozen Bubble|Frozen-Bubble|keys|0|$frozen|$frozen --solo")
[ -x /usr/games/xbubble ] && programs+=("XBubble|XBubble|keys|2|/usr/games/xbubble|/usr/games/xbubble")

: >"$work/results"
for run in $(seq "$runs"); do
  for entry in "${programs[@]}"; do
    IFS='|' read -r name title how enter plain cmd <<<"$entry"
    # shellcheck disable=SC2086
    measure "${name// /_}" "$title" "$how" "$enter" "$plain" $cmd
  done
  echo "run $run of $runs done" >&2
done

python3 - "$work/results" "$runs" <<'PY'
import statistics, sys
rows = {}
for line in open(sys.argv[1]):
    f = line.split()
    rows.setdefault(f[0].replace("_", " "), []).append(f[1:])
names = list(rows)
figures = [("window (ms)", 0), ("first complete screen (ms)", 1), ("memory after 10 s (MB)", 2),
           ("CPU still (%)", 3), ("CPU in play (%)", 4), ("frames per second in play", 5)]
print(f"{sys.argv[2]} runs each, min / median / max\n")
print("| figure | " + " | ".join(names) + " |")
print("|---|" + "---|" * len(names))
for label, i in figures:
    cells = []
    for n in names:
        values = [float(r[i]) for r in rows[n] if r[i] != "NA"]
        cells.append(" / ".join(f"{v:g}" for v in (min(values), statistics.median(values), max(values))) if values else "n/a")
    print(f"| {label} | " + " | ".join(cells) + " |")
PY
