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
NAME=walkthrough
OUT=docs/walkthrough
source "$(dirname "$0")/walkthrough_common.sh"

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
start_game --seed 1 --run-seconds 120 ${RECORD:+--record "$RECORD"}

sleep 4
shot privacy
click "$acceptX" "$acceptY"
sleep 5  # the logo, the menu's intro flight, then its pop-up
shot menu-privacy
click "$acceptX" "$acceptY"
sleep 1.5
xdotool key Right
sleep 2.5
shot level-list
click "$levelX" "$levelY"
clicked=$(date +%s.%N)
sleep 1.2
shot transition
sleep 3
shot level1
xdotool key Escape
paused=$(date +%s.%N)
sleep 1
shot pause-menu
click "$resumeX" "$resumeY"
resumed=$(date +%s.%N)

# The solution's drags by mouse, on its game-time schedule, which stood still while paused.
play_level1 "$(awk "BEGIN { printf \"%.3f\", $clicked + 2.4 + $resumed - $paused }")"
sleep 6
shot level1-played
# The window's variable frames bring the last passengers in some seconds later than the
# headless run does, and the score screen builds for four more.
sleep 20
shot score-screen
click "$nextX" "$nextY"
sleep 4
shot level2
kill "$game"  # a quit, as closing the window is
wait "$game" || true
game=
echo "walkthrough: $shots pictures in $OUT"
