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

fail() {
    echo "e2e: FAIL: $*" >&2
    exit 1
}

for tool in Xvfb xdpyinfo xdotool xprop import; do
    command -v "$tool" >/dev/null || fail "$tool is missing (scripts/install-packages test installs it)"
done
[[ -x $program ]] || fail "no program at $program"
[[ -x $checker ]] || fail "no checker at $checker"
mkdir -p "$scratch"
rm -f "$shot"

xvfb_pid=
app_pid=
cleanup() {
    for pid in $app_pid $xvfb_pid; do
        kill "$pid" 2>/dev/null
        wait "$pid" 2>/dev/null
    done
}
trap cleanup EXIT

# Another test run may hold a display already; Xvfb refuses a taken one.
start_server() {
    local first=$((100 + RANDOM % 800)) display
    for display in $(seq "$first" $((first + 9))); do
        [[ -e /tmp/.X$display-lock ]] && continue
        Xvfb ":$display" -screen 0 1280x1024x24 -nolisten tcp >"$scratch/xvfb.log" 2>&1 &
        xvfb_pid=$!
        for _ in $(seq 50); do
            kill -0 "$xvfb_pid" 2>/dev/null || break
            if DISPLAY=":$display" xdpyinfo >/dev/null 2>&1 && kill -0 "$xvfb_pid" 2>/dev/null; then
                export DISPLAY=":$display"
                return 0
            fi
            sleep 0.1
        done
        kill "$xvfb_pid" 2>/dev/null
        wait "$xvfb_pid" 2>/dev/null
        xvfb_pid=
    done
    return 1
}

program_alive() {
    kill -0 "$app_pid" 2>/dev/null || fail "the program ended early; see $scratch/orbiskop.log"
}

# Waits up to $1 tenths of a second for a visible window whose title matches
# $2 and that is not window $3, and prints its id.
wait_for_window() {
    local tenths=$1 title=$2 other=$3 id
    for _ in $(seq "$tenths"); do
        program_alive
        for id in $(xdotool search --onlyvisible --name "$title" 2>/dev/null); do
            if [[ $id != "$other" ]]; then
                echo "$id"
                return 0
            fi
        done
        sleep 0.1
    done
    return 1
}

# The degree prompt and the coefficient dialog both carry this title.
polynom='^Polynom$'

focus() {
    timeout 5 xdotool windowfocus --sync "$1" || fail "cannot focus $2"
}

start_server || fail "no X server: Xvfb would not start on any free display; see $scratch/xvfb.log"

mkdir -p "$scratch/runtime"
chmod 700 "$scratch/runtime"
env -u LC_ALL -u LC_NUMERIC -u LANGUAGE -u WAYLAND_DISPLAY LANG=de_DE.UTF-8 QT_QPA_PLATFORM=xcb \
    XDG_RUNTIME_DIR="$scratch/runtime" "$program" >"$scratch/orbiskop.log" 2>&1 &
app_pid=$!

main=$(wait_for_window 150 "Abbildung eines Kreises" none) ||
    fail "the main window did not appear within 15 s"
# There is no window manager, so the window gets the keyboard only this way.
focus "$main" "the main window"
icon=$(xprop -id "$main" _NET_WM_ICON 2>&1)

xdotool key ctrl+y
prompt=$(wait_for_window 100 "$polynom" none) || fail "Ctrl+Y opened no degree prompt within 10 s"
focus "$prompt" "the degree prompt"
xdotool type 1
xdotool key Return

dialog=$(wait_for_window 100 "$polynom" "$prompt") ||
    fail "degree 1 opened no coefficient dialog within 10 s"
focus "$dialog" "the coefficient dialog"
# Rows from the highest power down, real part before imaginary part.
xdotool type 2
xdotool key Tab
xdotool type 0
xdotool key Tab
xdotool type 0
xdotool key Tab
xdotool type 0
xdotool key Return

closed=
for _ in $(seq 100); do
    if ! wait_for_window 1 "$polynom" none >/dev/null; then
        closed=yes
        break
    fi
    sleep 0.1
done
[[ -n $closed ]] || fail "the coefficient dialog stayed open after Return"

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
