# What the real-window walk-throughs share, sourced by each after it sets NAME (its name
# in messages) and OUT (its pictures' folder). Without a display it runs the script again
# under xvfb-run. It gives:
#   GAME, SIZE     the game (the script's first argument, default build/tramvale) and the window size
#   work, data     a scratch folder removed at the end, and the game's data folder in it
#   centre ID ARGS...        the centre of element ID in --dump-ui of a fresh headless run with ARGS
#   start_game ARGS...       the game in a window on $data; $game its pid, $X $Y the window's place
#   shot STEP                F12, and the game's picture copied to $OUT/NN-STEP.png
#   click X Y                a press and release at window pixel X, Y
#   play_level1 START        level 1's stored solution by mouse, its clock starting at wall time START
set -euo pipefail

cd "$(dirname "$0")/.."
GAME=$(realpath "${1:-build/tramvale}")
SIZE=1280x720

if [ -z "${DISPLAY:-}" ]; then
    exec xvfb-run -a -s "-screen 0 ${SIZE}x24" "$0" "$GAME"
fi

work=$(mktemp -d)
data="$work/data"
game=
trap '[ -n "$game" ] && kill "$game" 2>/dev/null; rm -rf "$work"' EXIT
mkdir -p "$OUT"
rm -f "$OUT"/*.png

centre() {
    local id=$1
    shift
    rm -rf "$work/probe"
    "$GAME" --headless --size "$SIZE" --data-dir "$work/probe" --dump-ui "$@" |
        tools/ui_centre.py "$id" "$NAME"
}

X=0
Y=0
start_game() {
    "$GAME" --size "$SIZE" --data-dir "$data" "$@" &
    game=$!
    local window
    window=$(xdotool search --sync --onlyvisible --name '^Tramvale$' | head -n 1)
    xdotool windowfocus --sync "$window"
    eval "$(xdotool getwindowgeometry --shell "$window")"
}

shots=0
shot() {  # the game writes screenshots/shot-NNN.png into its data folder
    shots=$((shots + 1))
    local file
    file=$(printf "%s/screenshots/shot-%03d.png" "$data" "$shots")
    xdotool key F12
    # The game writes the picture in place: wait for its end chunk.
    for _ in $(seq 50); do
        [ -s "$file" ] && [ "$(tail -c 8 "$file" | head -c 4)" = IEND ] && break
        sleep 0.1
    done
    cp "$file" "$(printf "%s/%02d-%s.png" "$OUT" "$shots" "$1")"
    echo "$NAME: step $shots: $1"
}

# The pointer rests a moment before the press, as a hand does.
click() {
    xdotool mousemove $((X + $1)) $((Y + $2))
    sleep 0.2
    xdotool mousedown 1
    sleep 0.1  # held over a frame or more, so the game sees the press
    xdotool mouseup 1
}

# Level 1's clock stands where a headless run's stands some 2.15 s after the click on its
# card (the circle, then the bar), and still while paused. The solution wins with three
# stars from 0.4 s early to 1.6 s late, and a press reaches the game some 0.35 s after
# xdotool is started for it: START is the click plus 2.4 s, aimed at the middle.
play_level1() {
    python3 - "$1" "$X" "$Y" <<'PLAY'
import json, subprocess, sys, time
start, wx, wy = map(float, sys.argv[1:])
# Level 1's camera: the middle of the window is (0, 0), 6 units up to the top edge.
scale = 720 / 2 / 6
for line in open("tests/solutions/level01.jsonl"):
    e = json.loads(line)
    x, y = round(wx + 640 + e["x"] * scale), round(wy + 360 - e["y"] * scale)
    time.sleep(max(0.0, start + e["t"] - time.time()))
    action = {"down": ["mousedown", "1"], "up": ["mouseup", "1"], "move": []}[e["type"]]
    subprocess.run(["xdotool", "mousemove", str(x), str(y)] + action, check=True)
PLAY
}
