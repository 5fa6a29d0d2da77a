#!/usr/bin/env bash
# The start of the game played in a real window, as a player would: the privacy notice,
# accept, the main menu and its own privacy pop-up (a fresh installation shows the notice
# once more there, after the intro), accept again, the level list beside the menu, level 1, Esc to the pause menu, resume, the stored solution's
# drags by mouse, the score screen, next level, and level 2. Buttons are found only in
# --dump-ui of a headless run that reaches the same screen at the same size; clicks,
# drags and keys go to the window through xdotool; F12 makes the game keep a picture of
# its window, copied to docs/walkthrough/. Runs itself under xvfb-run without a display.
#
#   tools/walkthrough.sh [GAME]      (default: build/tramvale)
#   RECORD=FILE keeps the input the window received (--record), to replay headless.
set -euo pipefail

cd "$(dirname "$0")/.."
GAME=$(realpath "${1:-build/tramvale}")
SIZE=1280x720
OUT=docs/walkthrough

if [ -z "${DISPLAY:-}" ]; then
    exec xvfb-run -a -s "-screen 0 ${SIZE}x24" "$0" "$GAME"
fi

work=$(mktemp -d)
game=
trap '[ -n "$game" ] && kill "$game" 2>/dev/null; rm -rf "$work"' EXIT
mkdir -p "$OUT"

# The centre of element $1 in the dump of a fresh headless run with the other arguments.
centre() {
    local id=$1
    shift
    rm -rf "$work/probe"
    "$GAME" --headless --size "$SIZE" --data-dir "$work/probe" --dump-ui "$@" |
        python3 -c '
import json, sys
for line in sys.stdin:
    try:
        e = json.loads(line)
    except ValueError:
        continue
    if isinstance(e, dict) and e.get("id") == sys.argv[1] and e.get("interactable"):
        x, y, w, h = e["rect"]
        print(round(x + w / 2), round(y + h / 2))
        sys.exit(0)
sys.exit("walkthrough: no usable " + sys.argv[1] + " in the dump")
' "$id"
}

echo '{"t":0.5,"type":"key","key":"Escape","down":true}' >"$work/esc.jsonl"
# The menu's intro runs for its first seconds; then Right slides the camera to the list.
printf '%s\n' '{"t":6.0,"type":"key","key":"Right","down":true}' \
    '{"t":6.1,"type":"key","key":"Right","down":false}' >"$work/right.jsonl"
# A scripted run goes past the notice: the notice alone gives its button. The menu's
# pop-up is the same layout, over the whole window, so its button stands there too.
read -r acceptX acceptY < <(centre privacy_accept --ui-screen privacy --run-seconds 0.02)
read -r levelX levelY < <(centre card_play_1 --scene 2 --accept-privacy --input "$work/right.jsonl" \
    --run-seconds 8.5)
read -r resumeX resumeY < <(centre pause_resume --level 1 --input "$work/esc.jsonl" --run-seconds 1.5)
read -r nextX nextY < <(centre score_next --level 1 --input tests/solutions/level01.jsonl \
    --run-seconds 38)

# A fresh data folder; the seed the stored solution was played with.
data="$work/data"
"$GAME" --size "$SIZE" --data-dir "$data" --seed 1 --run-seconds 120 \
    ${RECORD:+--record "$RECORD"} &
game=$!
window=$(xdotool search --sync --onlyvisible --name '^Tramvale$' | head -n 1)
xdotool windowfocus --sync "$window"
eval "$(xdotool getwindowgeometry --shell "$window")"  # X, Y of the window

shots=0
shot() {  # shot NAME: the game writes screenshots/shot-NNN.png into its data folder
    shots=$((shots + 1))
    file=$(printf "%s/screenshots/shot-%03d.png" "$data" "$shots")
    xdotool key F12
    # The game writes the picture in place: wait for its end chunk.
    for _ in $(seq 50); do
        [ -s "$file" ] && [ "$(tail -c 8 "$file" | head -c 4)" = IEND ] && break
        sleep 0.1
    done
    cp "$file" "$OUT/$1.png"
    echo "walkthrough: $OUT/$1.png"
}
# The pointer rests a moment before the press, as a hand does.
click() {
    xdotool mousemove $((X + $1)) $((Y + $2))
    sleep 0.2
    xdotool mousedown 1
    sleep 0.1  # held over a frame or more, so the game sees the press
    xdotool mouseup 1
}

sleep 4
shot 01-privacy
click "$acceptX" "$acceptY"
sleep 5  # the logo, the menu's intro flight, then its pop-up
shot 02-menu-privacy
click "$acceptX" "$acceptY"
sleep 1.5
xdotool key Right
sleep 2.5
shot 03-level-list
click "$levelX" "$levelY"
clicked=$(date +%s.%N)
sleep 1.2
shot 04-transition
sleep 3
shot 05-level1
xdotool key Escape
paused=$(date +%s.%N)
sleep 1
shot 06-pause-menu
click "$resumeX" "$resumeY"
resumed=$(date +%s.%N)

# The solution's drags by mouse, on its game-time schedule: level 1's clock stands where
# a headless run's stands some 2.15 s after the click on its button (the circle, then the
# bar), and still while paused. The solution wins with three stars from 0.4 s early to
# 1.6 s late, and a press reaches the game some 0.35 s after xdotool is started for it:
# aimed at 0.6 s late, the middle.
python3 - "$clicked" "$paused" "$resumed" "$X" "$Y" <<'EOF'
import json, subprocess, sys, time
clicked, paused, resumed, wx, wy = map(float, sys.argv[1:])
start = clicked + 2.4 + (resumed - paused)
# Level 1's camera: the middle of the window is (0, 0), 6 units up to the top edge.
scale = 720 / 2 / 6
for line in open("tests/solutions/level01.jsonl"):
    e = json.loads(line)
    x, y = round(wx + 640 + e["x"] * scale), round(wy + 360 - e["y"] * scale)
    time.sleep(max(0.0, start + e["t"] - time.time()))
    action = {"down": ["mousedown", "1"], "up": ["mouseup", "1"], "move": []}[e["type"]]
    subprocess.run(["xdotool", "mousemove", str(x), str(y)] + action, check=True)
EOF
sleep 6
shot 07-level1-played
# The window's variable frames bring the last passengers in some seconds later than the
# headless run does, and the score screen builds for four more.
sleep 20
shot 08-score-screen
click "$nextX" "$nextY"
sleep 4
shot 09-level2
kill "$game"  # a quit, as closing the window is
wait "$game" || true
game=
echo "walkthrough: $shots pictures in $OUT"
