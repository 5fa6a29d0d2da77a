#!/usr/bin/env bash
# The main menu walked through in a real window under Xvfb, driven only by xdotool, on a
# fresh data folder: the menu with its trains, a swipe to the level list, the wheel down
# to a locked level, level 1 played and won with the stored solution's drags and the
# score screen's level-list button; then a new start showing level 1's three stars, the
# settings switched to Arabic with the music off, a quit through the exit question, and
# a restart that keeps both and opens the list on the level played last. Each step is kept with F12 (the game's own
# screenshot key) and copied to docs/menu-walkthrough/NN-step.png. Uses the release build.
set -euo pipefail
cd "$(dirname "$0")/.."
game="$PWD/build/tramvale"
out=docs/menu-walkthrough
work="$(mktemp -d)"
data="$work/data"
display=":${WALKTHROUGH_DISPLAY:-73}"
Xvfb "$display" -screen 0 1280x720x24 >/dev/null 2>&1 &
xvfb=$!
trap 'kill "$xvfb" 2>/dev/null || true; rm -rf "$work"' EXIT
export DISPLAY="$display"
sleep 1
mkdir -p "$out"
rm -f "$out"/*.png

shots=0
# Keeps the frame under the name of the step.
shot() {
    xdotool key F12
    sleep 0.5
    shots=$((shots + 1))
    local file
    file=$(printf "%s/screenshots/shot-%03d.png" "$data" "$shots")
    for _ in $(seq 20); do [ -f "$file" ] && break; sleep 0.2; done
    cp "$file" "$(printf "%s/%02d-%s.png" "$out" "$shots" "$1")"
    echo "step $shots: $1"
}
drag() {  # x1 y1 x2 y2: a quick swipe
    xdotool mousemove "$1" "$2" mousedown 1
    for i in 1 2 3 4 5; do
        xdotool mousemove $(($1 + ($3 - $1) * i / 5)) $(($2 + ($4 - $2) * i / 5))
        sleep 0.02
    done
    xdotool mouseup 1
}
click() { xdotool mousemove "$1" "$2" click 1; }
start() {
    "$game" --data-dir "$data" --accept-privacy --size 1280x720 --report "$work/report.json" &
    pid=$!
    xdotool search --sync --name Tramvale >/dev/null
}

start
sleep 9  # the notice (answered), the logo, the intro's flight
shot menu
drag 900 600 500 600  # a swipe to the left: the level list
sleep 2.5
shot level-list
xdotool mousemove 640 420 click 5 click 5  # two notches down: level 3
sleep 1.5
shot level3-locked
xdotool click 4 click 4
sleep 1.5
xdotool key Return  # plays the selected card, level 1
sleep 2.0           # the circle and the loading bar: the level is in
level_start=$(date +%s.%N)
# The stored solution, world units to window pixels (60 per unit around the centre).
python3 - "$level_start" tests/solutions/level01.jsonl <<'EOF'
import json, subprocess, sys, time
start = float(sys.argv[1])
for line in open(sys.argv[2]):
    e = json.loads(line)
    x, y = round(640 + 60 * e["x"]), round(360 - 60 * e["y"])
    time.sleep(max(0.0, start + e["t"] - time.time()))
    button = {"down": ["mousedown", "1"], "up": ["mouseup", "1"]}.get(e["type"], [])
    subprocess.run(["xdotool", "mousemove", str(x), str(y)] + button, check=True)
EOF
sleep 14
shot level1-won
# The score screen's level-list button, where the probe run found it.
read -r x y < <("$game" --headless --level 1 --input tests/solutions/level01.jsonl --run-seconds 45 \
    --data-dir "$work/probe" --dump-ui | python3 -c '
import json, sys
for line in sys.stdin:
    e = json.loads(line)
    if e["id"] == "score_level_list":
        r = e["rect"]; print(round(r[0] + r[2] / 2), round(r[1] + r[3] / 2))')
click "$x" "$y"
sleep 6
shot after-level-list-button
kill -TERM "$pid"  # a closed window: the normal way out, saves written
wait "$pid" || true

start
sleep 9
xdotool key Right
sleep 2.5
shot level-list-new-start
xdotool key Left
sleep 2.5
xdotool key Left
sleep 2.5
click 640 521  # the language list
sleep 1.5
click 220 272  # العربية
sleep 1
click 640 596  # close
sleep 1.5
click 640 196  # music off
sleep 1
shot settings-arabic-music-off
xdotool key Escape  # back to the menu
sleep 2.5
xdotool key Escape  # the exit question
sleep 1
shot exit-question
click 487 489  # quit (mirrored: the quit button stands left)
wait "$pid"
echo "the game quit with status $?"

start
sleep 9
xdotool key Left  # mirrored: the level list lies to the left
sleep 2.5
shot restart-arabic-list
xdotool key Escape
sleep 2.5
xdotool key Escape
sleep 1
click 487 489
wait "$pid"
"$game" --data-dir "$data" --dump-save | python3 -c '
import json, sys
local = json.load(sys.stdin)["local"]
print("kept: language", local["language"]["value"], "| settings", local["settings"]["value"],
      "| lastPlayedLevel", local["lastPlayedLevel"]["value"])'
echo "wrote $out/*.png"
