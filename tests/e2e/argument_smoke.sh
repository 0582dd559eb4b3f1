#!/usr/bin/env bash
# Runs the real program in an X server of its own, as on its first start:
# enters f(z) = z² − 1 by the keyboard, switches the status bar on through
# the "Ansicht" menu, moves the circle to radius 0,5 around the zero 1 and
# switches the zero crosses on. The window must grow by the status bar, which
# must count one winding and one zero, and a cross must mark the zero 1.
#
#   argument_smoke.sh PROGRAM SCRATCH_DIR CHECKER
#
# The screenshots stay in SCRATCH_DIR: bar.png without, crosses.png with the
# zero crosses.
set -uo pipefail

program=$1
scratch=$2
checker=$3
# The image curve of z² − 1 on |z − 1| = 0,5 is w = e^it + e^2it / 4: it spans
# -0,75 .. 1,25 and ±(sin t + sin 2t / 4) at cos t = (√3 − 1) / 2.
curve=(-0.75 1.25 -1.10091 1.10091)

source "$(dirname "$0")/lib.sh"
require_tools
[[ -x $program ]] || fail "no program at $program"
[[ -x $checker ]] || fail "no checker at $checker"
mkdir -p "$scratch"
rm -f "$scratch"/{bar,crosses}.png

window_height() {
    local height
    height=$(xdotool getwindowgeometry --shell "$main" | sed -n 's/^HEIGHT=//p')
    [[ -n $height ]] || fail "xdotool tells no height of the main window"
    echo "$height"
}

# The checker renders text as the program does, on its display.
check() {
    QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR="$scratch/runtime" "$checker" "$@"
}

# Takes screenshots of the main window into $1 until the function $2 finds
# in one what it looks for; a repaint may still be under way.
shoot_until() {
    local shot=$1 finds=$2
    for _ in $(seq 20); do
        program_alive
        import -window "$main" "$shot" 2>"$scratch/import.log" || fail "import could not take a screenshot"
        if "$finds" "$shot" >"$scratch/check.log" 2>&1; then
            cat "$scratch/check.log"
            return 0
        fi
        sleep 0.25
    done
    cat "$scratch/check.log"
    return 1
}

counts_one() {
    check text "$1" "$bar_height" "Umlaufzahl um 0: 1" &&
        check text "$1" "$bar_height" "Nullstellen im Kreis: 1"
}

marks_one() {
    check cross "$1" 1 0 "${curve[@]}"
}

counts_and_marks_one() {
    counts_one "$1" && marks_one "$1"
}

# The checker must tell what is not there, or its finds mean nothing.
expect_absent() {
    local what=$1 status
    shift
    check "$@" >>"$scratch/absent.log" 2>&1
    status=$?
    ((status == 1)) || fail "$what (checker exit code $status); see $scratch/absent.log"
}

start_server || fail "no X server: Xvfb would not start on any free display; see $scratch/xvfb.log"
start_fresh_program
# Away from the plot, where the pointer would raise a tooltip.
xdotool mousemove 1270 1010
enter_polynomial 2 1 0 0 0 -1 0

before=$(window_height)
choose_menu_item a t
for _ in $(seq 50); do
    bar_height=$(($(window_height) - before))
    ((bar_height > 0)) && break
    sleep 0.1
done
((bar_height > 0)) || fail "the window did not grow by a status bar (height $before)"
((bar_height < 40)) || fail "the window grew by $bar_height pixels, more than a status bar"
echo "e2e: the status bar adds $bar_height pixels to the window"

answer_prompts ctrl+z Zentrum 1 0
answer_prompts ctrl+r Radius 0,5

shoot_until "$scratch/bar.png" counts_one ||
    fail "the status bar does not read \"Umlaufzahl um 0: 1\" and \"Nullstellen im Kreis: 1\"; see $scratch/bar.png"
: >"$scratch/absent.log"
expect_absent "the checker finds a winding number of 2" text "$scratch/bar.png" "$bar_height" "Umlaufzahl um 0: 2"
expect_absent "the checker finds 2 zeros" text "$scratch/bar.png" "$bar_height" "Nullstellen im Kreis: 2"
expect_absent "a cross marks the zero before the crosses are switched on" cross "$scratch/bar.png" 1 0 "${curve[@]}"
echo "e2e: the status bar counts one winding and one zero; screenshot in $scratch/bar.png"

choose_menu_item a n
shoot_until "$scratch/crosses.png" counts_and_marks_one ||
    fail "no cross marks the zero 1, or the counts changed; see $scratch/crosses.png"
echo "e2e: a cross marks the zero 1; screenshot in $scratch/crosses.png"
