#!/usr/bin/env bash
# Runs the real program in an X server of its own, enters f(z) = 2z by the
# keyboard, saves the picture through the real Qt file dialog under a name
# without extension, copies it to the clipboard, opens the help window with
# F1 and the about box through the menu, and closes that with Escape.
#
#   picture_smoke.sh PROGRAM SCRATCH_DIR CHECKER
#
# Screenshots of the help window and the about box stay in SCRATCH_DIR.
set -uo pipefail

program=$1
scratch=$2
checker=$3
# The plot area's inner size in the designed window.
plot_width=565
plot_height=341

source "$(dirname "$0")/lib.sh"
require_tools xclip compare
[[ -x $program ]] || fail "no program at $program"
[[ -x $checker ]] || fail "no checker at $checker"
mkdir -p "$scratch"
saved=$scratch/gespeichert
rm -f "$saved" "$saved.bmp" "$scratch"/{clipboard,help,about}.png

start_server || fail "no X server: Xvfb would not start on any free display; see $scratch/xvfb.log"
start_program
enter_polynomial 1 2 0 0 0

xdotool key ctrl+s
dialog=$(wait_for_window 100 "^Bild speichern$" none) || fail "Ctrl+S opened no save dialog"
focus "$dialog" "the save dialog"
# The file name box has the focus; a name without extension gets ".bmp".
xdotool key ctrl+a
enter_file_name "$dialog" "^Bild speichern$" "$saved"
# The picture is written to a temporary file and renamed: once it is there,
# it is whole.
for _ in $(seq 50); do
    program_alive
    [[ -s $saved.bmp ]] && break
    sleep 0.1
done
[[ -s $saved.bmp ]] || fail "no file $saved.bmp was written"
[[ ! -e $saved ]] || fail "the name without extension was written as it was typed"
"$checker" "$saved.bmp" "$plot_width" "$plot_height" || fail "the saved picture is wrong: $saved.bmp"
echo "e2e: saved $saved.bmp"

focus "$main" "the main window"
xdotool key ctrl+c
for _ in $(seq 50); do
    timeout 5 xclip -selection clipboard -t image/png -o >"$scratch/clipboard.png" 2>/dev/null &&
        [[ -s $scratch/clipboard.png ]] && break
    sleep 0.1
done
differing=$(compare -metric AE "$scratch/clipboard.png" "$saved.bmp" null: 2>&1)
[[ $differing == 0 ]] || fail "the clipboard holds another picture than the saved one ($differing pixels differ)"
echo "e2e: the clipboard holds the saved picture"

focus "$main" "the main window"
xdotool key F1
help=$(wait_for_window 100 "^Orbiskop.*Hilfe$" none) || fail "F1 opened no help window"
settled_shot "$help" "$scratch/help.png" "the help window"
echo "e2e: help window in $scratch/help.png"

# The menu bar by the keyboard: "&Datei", then right to "&?", then "&Info...".
# Each step right closes a menu and opens the next one. The help window stays
# open.
focus "$main" "the main window"
xdotool key alt+d
menu=$(wait_for_popup none "$help") || fail "Alt+D opened no menu"
for _ in 1 2 3; do
    xdotool key Right
    menu=$(wait_for_popup "$menu" "$help") || fail "Right opened no next menu"
done
xdotool key i
about=$(wait_for_window 100 "^Info zu Orbiskop$" none) || fail "the menu opened no about box"
settled_shot "$about" "$scratch/about.png" "the about box"
focus "$about" "the about box"
xdotool key Escape
wait_until_closed "^Info zu Orbiskop$"
program_alive
echo "e2e: about box in $scratch/about.png, closed by Escape"
