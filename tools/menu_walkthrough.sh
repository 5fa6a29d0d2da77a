#!/usr/bin/env bash
# The main menu walked through in a real window under Xvfb on a fresh data folder, driven
# only by xdotool: the menu with its trains running, a swipe to the level list, the wheel
# down to level 3 (locked, with the stars it needs), level 1 played and won with the
# stored solution's drags, the score screen's level-list button back to the list (level 1
# with three stars), the settings switched to Arabic with the music off, a quit through
# the exit question, and a new start that keeps both and opens the list on the level
# played last. Buttons are found only in --dump-ui of a headless run that reaches the same
# screen at the same size; F12 makes the game keep a picture of its window, copied to
# docs/menu-walkthrough/NN-step.png. Runs itself under xvfb-run without a display.
#
#   tools/menu_walkthrough.sh [GAME]      (default: build/tramvale)
NAME="menu walkthrough"
OUT=docs/menu-walkthrough
source "$(dirname "$0")/walkthrough_common.sh"

key() {  # key T NAME: a press at T s of the run, released a tenth later
    printf '{"t":%s,"type":"key","key":"%s","down":true}\n' "$1" "$2"
    printf '{"t":%s,"type":"key","key":"%s","down":false}\n' "$(awk "BEGIN { print $1 + 0.1 }")" "$2"
}
press() {  # press T X Y: a press and release at window pixel X, Y
    printf '{"t":%s,"type":"down","x":%s,"y":%s,"space":"screen"}\n' "$1" "$2" "$3"
    printf '{"t":%s,"type":"up","x":%s,"y":%s,"space":"screen"}\n' "$(awk "BEGIN { print $1 + 0.1 }")" "$2" "$3"
}

# The menu's intro runs for its first seconds; scripted runs start past the notice.
key 6.0 Right >"$work/right.jsonl"
key 6.0 Left >"$work/left.jsonl"
key 6.0 Escape >"$work/esc.jsonl"
read -r playX playY < <(centre card_play_1 --scene 2 --accept-privacy --input "$work/right.jsonl" \
    --run-seconds 8.5)
read -r listX listY < <(centre score_level_list --level 1 --input tests/solutions/level01.jsonl \
    --run-seconds 38)
# The music switch is pressed once the interface is mirrored: look for it in Arabic, where
# the settings lie right of the menu.
read -r musicX musicY < <(centre settings_music --scene 2 --accept-privacy --lang Arabic \
    --input "$work/right.jsonl" --run-seconds 8.5)
read -r languageX languageY < <(centre settings_language --scene 2 --accept-privacy \
    --input "$work/left.jsonl" --run-seconds 8.5)
{ key 6.0 Left; press 8.5 "$languageX" "$languageY"; } >"$work/languages.jsonl"
read -r arabicX arabicY < <(centre language_Arabic --scene 2 --accept-privacy \
    --input "$work/languages.jsonl" --run-seconds 10)
read -r closeX closeY < <(centre language_close --scene 2 --accept-privacy \
    --input "$work/languages.jsonl" --run-seconds 10)
read -r quitX quitY < <(centre popup_exit_quit --scene 2 --accept-privacy --lang Arabic \
    --input "$work/esc.jsonl" --run-seconds 8)

# A quit as a player does it: Esc back to the main menu, Esc for the exit question, quit.
quit() {
    xdotool key Escape
    sleep 2.5
    xdotool key Escape
    sleep 1
    shot "$1"
    click "$quitX" "$quitY"
    local status=0
    wait "$game" || status=$?
    echo "menu walkthrough: the game quit with status $status"
    game=
}

swipe() {  # swipe X1 X2 Y: a quick horizontal drag
    xdotool mousemove $((X + $1)) $((Y + $3)) mousedown 1
    for i in 1 2 3 4 5; do
        xdotool mousemove $((X + $1 + ($2 - $1) * i / 5)) $((Y + $3))
        sleep 0.02
    done
    xdotool mouseup 1
}

start_game --seed 1 --accept-privacy --run-seconds 300
sleep 7  # the intro's flight
shot menu
sleep 1.5
shot menu-trains-on
swipe 900 400 600  # leftward: the level list beside the menu
sleep 2.5
shot level-list
xdotool mousemove $((X + 640)) $((Y + 420)) click 5
sleep 0.6
xdotool click 5  # two notches down: level 3
sleep 1.5
shot level3-locked
xdotool click 4
sleep 0.6
xdotool click 4
sleep 1.5
click "$playX" "$playY"
clicked=$(date +%s.%N)

# The solution's drags by mouse, on its game-time schedule.
play_level1 "$(awk "BEGIN { printf \"%.3f\", $clicked + 2.4 }")"
# The window's variable frames bring the last passengers in some seconds after the
# headless run does, and the score screen builds for four more.
sleep 26
shot level1-won
click "$listX" "$listY"
sleep 5
shot list-level1-three-stars
xdotool key Left
sleep 2.5
xdotool key Left  # the settings, left of the menu
sleep 2.5
click "$languageX" "$languageY"
sleep 1.5
click "$arabicX" "$arabicY"
sleep 1
shot languages-arabic
click "$closeX" "$closeY"
sleep 1.5
click "$musicX" "$musicY"
sleep 1
shot settings-arabic-music-off
quit exit-question

start_game --seed 1 --accept-privacy --run-seconds 300
sleep 7
xdotool key Left  # mirrored: the level list lies to the left
sleep 2.5
shot new-start-list-on-level1
xdotool key Right
sleep 2.5
xdotool key Right
sleep 2.5
shot new-start-settings
quit exit-question-again

"$GAME" --data-dir "$data" --dump-save | python3 -c '
import json, sys
local = json.load(sys.stdin)["local"]
print("menu walkthrough: kept: language", local["language"]["value"],
      "| settings", local["settings"]["value"],
      "| lastPlayedLevel", local["lastPlayedLevel"]["value"])'
"$GAME" --data-dir "$data" --dump-save | python3 -c '
import json, sys
cloud = json.load(sys.stdin)["cloud"]
print("menu walkthrough: level 1 stars", cloud.get("level1", {}).get("value"))'
echo "menu walkthrough: $shots pictures in $OUT"
