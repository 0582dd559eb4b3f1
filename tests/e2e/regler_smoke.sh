#!/usr/bin/env bash
# Runs the real program in an X server of its own, as on its first start:
# enters f(z) = z² − 1 by the keyboard, switches the status bar and the panel
# on through the "Ansicht" menu and sets the radius to 0,5. Then it drags the
# radius slider's handle with the mouse across the mark at 1, where both
# zeros ±1 lie on the circle: the status bar must count no zero before the
# mark and both zeros beyond it, while the hand is still on the slider and
# after it let go.
#
#   regler_smoke.sh PROGRAM SCRATCH_DIR ARGUMENT_CHECKER REGLER_CHECKER
#
# The screenshots stay in SCRATCH_DIR: before.png, on the way (near.png,
# beyond.png) and after.png.
set -uo pipefail

program=$1
scratch=$2
checker=$3
slider_checker=$4

source "$(dirname "$0")/lib.sh"
require_tools
[[ -x $program ]] || fail "no program at $program"
[[ -x $checker ]] || fail "no checker at $checker"
[[ -x $slider_checker ]] || fail "no checker at $slider_checker"
mkdir -p "$scratch"
rm -f "$scratch"/{before,near,beyond,after}.png

window_height() {
    local height
    height=$(xdotool getwindowgeometry --shell "$main" | sed -n 's/^HEIGHT=//p')
    [[ -n $height ]] || fail "xdotool tells no height of the main window"
    echo "$height"
}

# Waits until the window is taller than $1 and prints by how much.
growth_over() {
    local grown
    for _ in $(seq 50); do
        grown=$(($(window_height) - $1))
        ((grown > 0)) && echo "$grown" && return 0
        sleep 0.1
    done
    return 1
}

# The checkers render and read as the program does, on its display.
check() {
    QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR="$scratch/runtime" "$checker" "$@"
}

# Takes screenshots of the main window into $1 until the status bar reads
# "Nullstellen im Kreis: $2" and "Umlaufzahl um 0: $2"; a repaint may still
# be under way.
shoot_until_counts() {
    local shot=$1 count=$2
    for _ in $(seq 20); do
        program_alive
        import -window "$main" "$shot" 2>"$scratch/import.log" || fail "import could not take a screenshot"
        if check text "$shot" "$bar_height" "Nullstellen im Kreis: $count" >"$scratch/check.log" 2>&1 &&
            check text "$shot" "$bar_height" "Umlaufzahl um 0: $count" >>"$scratch/check.log" 2>&1; then
            cat "$scratch/check.log"
            return 0
        fi
        sleep 0.25
    done
    cat "$scratch/check.log"
    return 1
}

# Moves the pointer, the left button held, along the slider's row to $1.
drag_to() {
    local target=$1
    while ((x != target)); do
        if ((target > x)); then
            x=$((x + 4 > target ? target : x + 4))
        else
            x=$((x - 4 < target ? target : x - 4))
        fi
        xdotool mousemove --window "$main" "$x" "$row"
    done
}

start_server || fail "no X server: Xvfb would not start on any free display; see $scratch/xvfb.log"
start_fresh_program
# Away from the plot, where the pointer would raise a tooltip.
xdotool mousemove 1270 1010
enter_polynomial 2 1 0 0 0 -1 0

before=$(window_height)
choose_menu_item a t
bar_height=$(growth_over "$before") || fail "the window did not grow by a status bar"
with_bar=$((before + bar_height))
choose_menu_item a r
panel_height=$(growth_over "$with_bar") || fail "the window did not grow by the panel"
echo "e2e: the status bar adds $bar_height pixels to the window, the panel $panel_height"

answer_prompts ctrl+r Radius 0,5
shoot_until_counts "$scratch/before.png" 0 ||
    fail "at radius 0,5 the status bar does not count 0; see $scratch/before.png"

bottom=$(($(window_height) - bar_height))
read -r x row mark < <(QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR="$scratch/runtime" \
    "$slider_checker" slider "$scratch/before.png" $((bottom - panel_height)) "$bottom") ||
    fail "no radius slider with a mark in the panel; see $scratch/before.png"
[[ -n $mark ]] && ((x < mark)) || fail "the handle ($x) does not stand left of the mark ($mark)"
echo "e2e: the handle at ($x, $row), the mark of the zeros at x = $mark"

xdotool mousemove --window "$main" "$x" "$row" mousedown 1
drag_to $((mark - 8))
shoot_until_counts "$scratch/near.png" 0 ||
    { xdotool mouseup 1; fail "just before the mark the count changed; see $scratch/near.png"; }
drag_to $((mark + 24))
shoot_until_counts "$scratch/beyond.png" 2 ||
    { xdotool mouseup 1; fail "beyond the mark the status bar does not count 2; see $scratch/beyond.png"; }
xdotool mouseup 1
shoot_until_counts "$scratch/after.png" 2 ||
    fail "let go, the status bar no longer counts 2; see $scratch/after.png"
echo "e2e: dragged across the mark, the count of zeros went from 0 to 2; screenshots in $scratch"
