#!/usr/bin/env bash
# Runs the real program in an X server of its own, enters f(z) = 2z by the
# keyboard and prints it with Ctrl+P through the real Qt print dialog into a
# PDF file, as a user without a printer would: once the whole view, once with
# a rectangle marked over the lower right quadrant, which the dialog offers
# and preselects. Each file must hold one page whose rendering shows the
# expected part of the picture.
#
#   print_smoke.sh PROGRAM SCRATCH_DIR CHECKER SCREEN_CHECKER
#
# The files, their rendered pages and screenshots of both dialogs stay in
# SCRATCH_DIR. Every wait is for a state and bounded; the whole run takes
# seconds.
set -uo pipefail

program=$1
scratch=$2
checker=$3
screen_checker=$4
# picGraph's inner size in the designed window.
plot_width=565
plot_height=341

source "$(dirname "$0")/lib.sh"
require_tools pdfinfo pdftoppm
[[ -x $program ]] || fail "no program at $program"
[[ -x $checker ]] || fail "no checker at $checker"
[[ -x $screen_checker ]] || fail "no checker at $screen_checker"
mkdir -p "$scratch"
rm -f "$scratch"/{ganz,markiert}.{pdf,png} "$scratch"/dialog-{ganz,markiert}.png "$scratch"/*.alt

start_server || fail "no X server: Xvfb would not start on any free display; see $scratch/xvfb.log"
start_program
enter_polynomial 1 2 0 0 0

# Prints into the PDF file $scratch/$1.pdf and renders its page as $1.png.
print_to() {
    local name=$1 file=$scratch/$1.pdf dialog pages
    focus "$main" "the main window"
    xdotool key ctrl+p
    dialog=$(wait_for_window 100 "^Drucken$" "$main") || fail "Ctrl+P opened no print dialog"
    focus "$dialog" "the print dialog"
    settled_shot "$dialog" "$scratch/dialog-$name.png" "the print dialog"
    # Without a system printer the dialog writes a PDF file; Alt+D is its name.
    xdotool key alt+d ctrl+a
    enter_file_name "$dialog" "^Drucken$" "$file"
    # The end-of-file marker is the last thing a PDF writer writes.
    for _ in $(seq 100); do
        program_alive
        [[ -s $file && $(tail -c 16 "$file") == *%%EOF* ]] && break
        sleep 0.1
    done
    [[ -s $file ]] || fail "printing wrote no file $file"
    [[ $(tail -c 16 "$file") == *%%EOF* ]] || fail "printing left $file unfinished"
    pages=$(pdfinfo "$file" 2>&1 | sed -n 's/^Pages: *//p')
    [[ $pages == 1 ]] || fail "$file has ${pages:-no} pages instead of one"
    pdftoppm -r 50 -png -aaVector no -singlefile "$file" "$scratch/$name" ||
        fail "pdftoppm could not render $file"
    echo "e2e: printed $file, page in $scratch/$name.png"
}

print_to ganz
"$checker" "$scratch/ganz.png" whole >"$scratch/check.log" 2>&1 ||
    { cat "$scratch/check.log"; fail "the printed whole view is wrong; see $scratch/ganz.png"; }
cat "$scratch/check.log"
read -r page_width page_height page_left page_top < <(sed -n 's/^printable area \([0-9.]*\) x \([0-9.]*\) at (\([0-9.]*\), \([0-9.]*\)).*/\1 \2 \3 \4/p' "$scratch/check.log")
[[ -n ${page_top:-} ]] || fail "the checker did not report the printable area"

# Where the plot lies on the screen: its red curve fills it.
import -window root "$scratch/screen.png" || fail "import could not take a screenshot"
"$screen_checker" "$scratch/screen.png" "$plot_width" "$plot_height" >"$scratch/screen.log" 2>&1 ||
    { cat "$scratch/screen.log"; fail "the picture on the screen is wrong; see $scratch/screen.png"; }
read -r width height left top < <(sed -n 's/^red (image curve) \([0-9]*\) x \([0-9]*\) at (\([0-9]*\), \([0-9]*\)).*/\1 \2 \3 \4/p' "$scratch/screen.log")
[[ -n ${top:-} ]] || fail "the screen checker did not report where the plot lies"
centre_x=$((left + width / 2))
centre_y=$((top + height / 2))
xdotool mousemove "$centre_x" "$centre_y" mousedown 1
xdotool mousemove $((centre_x + width / 4)) $((centre_y + height / 4))
xdotool mousemove $((left + width - 1)) $((top + height - 1)) mouseup 1

# A file whose name begins with the one typed makes the name box open its
# list of completions as the name is typed, as it does late where the file
# system is slow to read: the list takes the first Return, and the dialog must
# still print.
touch "$scratch/markiert.pdf.alt"
print_to markiert
"$checker" "$scratch/markiert.png" quadrant "$page_left" "$page_top" "$page_width" "$page_height" ||
    fail "the printed marking is wrong; see $scratch/markiert.png"
program_alive
