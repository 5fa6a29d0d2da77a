#!/usr/bin/env bash
# The game played with the keyboard only, in a real window under Xvfb on a fresh data
# folder, driven by `xdotool key` alone: the privacy notice accepted with the focus ring,
# the notice the menu shows again after its intro, the level list, level 1 started from
# its card, the first train picked with Tab, a route aimed up at track B and confirmed
# with Enter, a pause, the pause menu's home button back to the list, and a quit through the exit
# question from the main menu. F12 makes the game keep a picture of its window, copied to
# docs/keyboard-walkthrough/NN-step.png. Runs itself under xvfb-run without a display.
#
#   tools/keyboard_walkthrough.sh [GAME]      (default: build/tramvale)
NAME="keyboard walkthrough"
OUT=docs/keyboard-walkthrough
source "$(dirname "$0")/walkthrough_common.sh"

key() {  # key NAME [SECONDS]: one press, then a wait for what it starts
    xdotool key "$1"
    sleep "${2:-0.6}"
}

start_game --seed 1 --run-seconds 300
sleep 3
shot privacy
key Tab  # the ring comes up on the notice's main action
shot privacy-focus
key Return 8  # accepted; the menu's intro flies in and asks again on a fresh folder
key Tab
shot menu-privacy-again
key Return 2  # the ring stays up from here on, on the menu's main action
shot menu-focus-play
key Right 2.5  # the level list, beside the menu: the ring on the selected card
shot level-list-focus-card
key Return 6  # level 1, its first train on its way
key Tab  # picks it
shot level1-train-picked
key Up 1  # a route aimed at track B, its end highlighted
shot level1-aimed
key Return 3
shot level1-rerouted
key p 1.5
key Tab
shot paused-focus-resume
key Down
key Down
shot paused-focus-home
key Return 5  # the menu again, on the level list
key Escape 2.5  # back to the main menu
key Escape 1.5  # the exit question
key Tab
key Right
shot exit-question-focus-quit
xdotool key Return
status=0
wait "$game" || status=$?
game=
echo "keyboard walkthrough: the game quit with status $status"
[ "$status" -eq 0 ]
