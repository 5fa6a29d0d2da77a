#!/usr/bin/env bash
# Closing and reopening the window brings it back where it was. A real window under Xvfb
# and a window manager (openbox: it frames windows and closes them on Alt+F4, as a
# desktop does) on fresh data and config folders: moved and resized with xdotool, quit
# through the exit question (Esc, then its quit button, found in --dump-ui of a headless
# run at the same size), started again and measured; then fullscreen (F11), closed with
# Alt+F4, started fullscreen, and back to the window it was. Then a window.json whose
# display is gone, and a damaged one: both open the first start's window, centred.
# Runs itself under xvfb-run.
#
#   tools/window_restore.sh [GAME]      (default: build/tramvale)
set -euo pipefail

cd "$(dirname "$0")/.."
GAME=$(realpath "${1:-build/tramvale}")

if [ -z "${DISPLAY:-}" ]; then
    exec xvfb-run -a -s "-screen 0 1920x1080x24" "$0" "$GAME"
fi

work=$(mktemp -d)
game=
wm=
trap '[ -n "$game" ] && kill "$game" 2>/dev/null; [ -n "$wm" ] && kill "$wm"; rm -rf "$work"' EXIT
openbox --sm-disable >/dev/null 2>&1 &
wm=$!
sleep 1
export XDG_CONFIG_HOME="$work/config"
export SDL_AUDIODRIVER=dummy  # no sound card here; the game plays on silent anyway
placement="$XDG_CONFIG_HOME/tramvale/window.json"
data="$work/data"

# The centre of the exit question's quit button in a window of size $1.
quit_button() {
    printf '{"t":6,"type":"key","key":"Escape","down":true}\n{"t":6.1,"type":"key","key":"Escape","down":false}\n' \
        >"$work/esc.jsonl"
    rm -rf "$work/probe"
    "$GAME" --headless --size "$1" --data-dir "$work/probe" --dump-ui --scene 2 --accept-privacy \
        --input "$work/esc.jsonl" --run-seconds 8 |
        tools/ui_centre.py popup_exit_quit "window restore"
}

window=
start() {
    "$GAME" --data-dir "$data" --accept-privacy --run-seconds 120 &
    game=$!
    window=$(xdotool search --sync --onlyvisible --name '^Tramvale$' | head -n 1)
    sleep 7  # the menu's intro flight
    xdotool windowactivate --sync "$window"
}
geometry() {
    eval "$(xdotool getwindowgeometry --shell "$window")"
    echo "$X,$Y ${WIDTH}x$HEIGHT"
}
# Esc for the exit question, then its quit button, as a player does.
quit() {
    local bx by
    eval "$(xdotool getwindowgeometry --shell "$window")"
    read -r bx by < <(quit_button "${WIDTH}x$HEIGHT")
    xdotool key Escape
    sleep 1.5
    xdotool mousemove $((X + bx)) $((Y + by))
    sleep 0.2
    xdotool mousedown 1
    sleep 0.1
    xdotool mouseup 1
    ended
}
ended() {
    local status=0
    wait "$game" || status=$?
    game=
    echo "window restore: the game ended with status $status"
}
close() {  # the window manager's close: SDL_QUIT, as the window's own close button
    xdotool key alt+F4
    ended
}
check() {  # check WHAT EXPECTED ACTUAL
    if [ "$2" = "$3" ]; then
        echo "window restore: $1: $3, as expected"
    else
        echo "window restore: $1: $3, expected $2" >&2
        exit 1
    fi
}

start
first=$(geometry)
echo "window restore: first start, no window.json: $first"
xdotool windowsize "$window" 900 600 windowmove "$window" 150 100
sleep 2  # a rest of a second, and the move is kept
moved=$(geometry)
echo "window restore: moved and resized: $moved; window.json: $(tr -d ' \n' <"$placement")"
quit

start
check "started again" "$moved" "$(geometry)"
xdotool key F11
sleep 2
check "fullscreen (F11)" "0,0 1920x1080" "$(geometry)"
close
echo "window restore: window.json after Alt+F4: $(tr -d ' \n' <"$placement")"

start
check "started again" "0,0 1920x1080" "$(geometry)"
xdotool key F11
sleep 2
check "windowed again (F11)" "$moved" "$(geometry)"
close

python3 - "$placement" <<'PY'
import json, sys
placement = json.load(open(sys.argv[1]))
placement["display"] = "a display unplugged since"
json.dump(placement, open(sys.argv[1], "w"))
PY
start
check "its display gone" "$first" "$(geometry)"
close

echo '{"x": 150, "y": 100, "width": 900' >"$placement"
start
check "a damaged window.json" "$first" "$(geometry)"
close
echo "window restore: the log says: $(grep -h "window.json" "$data/tramvale_log.txt" | head -n 1 | sed "s/^ *//")"
