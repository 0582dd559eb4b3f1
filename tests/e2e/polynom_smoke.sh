#!/usr/bin/env bash
# Runs the real program in an X server of its own, enters f(z) = 2z through
# the keyboard as a user would, checks the picture on the screen and the
# window icon, then drags a rectangle over the lower right quadrant with the
# mouse, enlarges it with Ctrl+M and checks the zoomed picture.
#
#   polynom_smoke.sh PROGRAM SCRATCH_DIR CHECKER
#
# The screenshot stays in SCRATCH_DIR/shot.png, next to the logs of the X
# server and the program. Every wait is bounded; the whole run takes seconds.
set -uo pipefail

program=$1
scratch=$2
checker=$3
shot=$scratch/shot.png
# picGraph is 8535 x 5175 twips, 569 x 345 pixels; its sunken frame takes
# two pixels on every side.
plot_width=565
plot_height=341

source "$(dirname "$0")/lib.sh"
require_tools xprop
[[ -x $program ]] || fail "no program at $program"
[[ -x $checker ]] || fail "no checker at $checker"
mkdir -p "$scratch"
rm -f "$shot"

start_server || fail "no X server: Xvfb would not start on any free display; see $scratch/xvfb.log"

start_program
icon=$(xprop -id "$main" _NET_WM_ICON 2>&1)
enter_polynomial 1 2 0 0 0

# The window repaints from its picture after a change; give it a few tries
# before judging. $1 is the screenshot, the rest tells the checker which view.
check_picture() {
    local picture=$1
    shift
    for _ in $(seq 20); do
        program_alive
        import -window root "$picture" 2>"$scratch/import.log" ||
            fail "import could not take a screenshot"
        if "$checker" "$picture" "$plot_width" "$plot_height" "$@" >"$scratch/check.log" 2>&1; then
            cat "$scratch/check.log"
            echo "e2e: screenshot in $picture"
            return 0
        fi
        sleep 0.25
    done
    cat "$scratch/check.log"
    fail "the picture on the screen is wrong; see $picture"
}

check_picture "$shot"
[[ $icon == *"Icon (32 x 32)"* ]] || fail "the main window has no 32 x 32 icon: $icon"

# The red curve of the whole view fills the plot area: its box tells where the
# plot lies on the screen.
read -r width height left top < <(sed -n 's/^red (image curve) \([0-9]*\) x \([0-9]*\) at (\([0-9]*\), \([0-9]*\)).*/\1 \2 \3 \4/p' "$scratch/check.log")
[[ -n ${top:-} ]] || fail "the checker did not report where the plot lies"
centre_x=$((left + width / 2))
centre_y=$((top + height / 2))
xdotool mousemove "$centre_x" "$centre_y" mousedown 1
xdotool mousemove $((centre_x + width / 4)) $((centre_y + height / 4))
xdotool mousemove $((left + width - 1)) $((top + height - 1)) mouseup 1
focus "$main" "the main window"
xdotool key ctrl+m
check_picture "$scratch/zoomed.png" quadrant "$left" "$top"
