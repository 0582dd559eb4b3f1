#!/usr/bin/env bash
# Runs the real program in an X server of its own, as the desktop starts it
# for a session file: the session's picture must show at once. Its menu
# export with the dialog's defaults must give byte for byte the PNG that the
# command line writes without a display. A second start without a file must
# show the user's own colours and views, not the session's.
#
#   session_smoke.sh PROGRAM SCRATCH_DIR
#
# The screenshots stay in SCRATCH_DIR: opened.png and remembered.png.
set -uo pipefail

real=$1
scratch=$2
source "$(dirname "$0")/lib.sh"
require_tools cmp convert
[[ -x $real ]] || fail "no program at $real"
mkdir -p "$scratch"
rm -f "$scratch"/{opened,remembered}.png "$scratch"/{menue,stapel}.png
background='#f0fff0'

session=$scratch/blatt.orbiskop
cat >"$session" <<SESSION
{
    "format": "orbiskop-sitzung", "version": 1,
    "Grad": 2, "KoeffRe": ["-1", "0", "1"], "KoeffIm": ["0", "0", "0"],
    "Radius": "1.5", "ZentrumRe": "0", "ZentrumIm": "0",
    "RandLinks": "-2.5", "RandRechts": "2.5", "RandUnten": "-2", "RandOben": "2",
    "RasterRe": "0.5", "RasterIm": "0.5", "chkAusschnitt": true,
    "FarbeHintergrund": "$background",
    "Ansicht": {"menNullstellen": true}
}
SESSION
# As a file manager runs the desktop entry's "orbiskop %f".
program=$scratch/open-session
printf '#!/bin/sh\nexec "%s" "%s"\n' "$real" "$session" >"$program"
chmod +x "$program"

# How many pixels of the screenshot $1 have the colour $2.
background_pixels() {
    convert "$1" -fill black +opaque "$2" -fill white -opaque "$2" \
        -format '%[fx:round(mean*w*h)]' info:
}

# Takes screenshots of the main window into $1 until most of the plot area
# shows the background $2 (the session's unless given); a repaint may still be
# under way.
shoot_background() {
    local shot=$1 colour=${2:-$background} count
    for _ in $(seq 20); do
        program_alive
        import -window "$main" "$shot" 2>"$scratch/import.log" || fail "import could not take a screenshot"
        count=$(background_pixels "$shot" "$colour")
        (( count > 150000 )) && return 0
        sleep 0.25
    done
    fail "$shot shows $count pixels of the background $colour"
}

start_server || fail "no X server: Xvfb would not start on any free display; see $scratch/xvfb.log"
start_fresh_program
shoot_background "$scratch/opened.png"
echo "e2e: the session shows at the start"

focus "$main" "the main window"
xdotool key ctrl+e
dialog=$(wait_for_window 100 "^Bild exportieren$" none) || fail "Ctrl+E opened no export dialog"
focus "$dialog" "the export dialog"
xdotool key Return
# The Save As dialog that follows has the same title.
chooser=$(wait_for_window 100 "^Bild exportieren$" "$dialog") || fail "no file dialog after the export dialog"
focus "$chooser" "the file dialog"
xdotool key ctrl+a
xdotool type "$scratch/menue"
xdotool key Return
wait_until_closed "^Bild exportieren$"
for _ in $(seq 50); do
    [[ -s $scratch/menue.png ]] && break
    sleep 0.1
done
[[ -s $scratch/menue.png ]] || fail "the menu export wrote no $scratch/menue.png"

env -u DISPLAY -u QT_QPA_PLATFORM LANG=de_DE.UTF-8 XDG_RUNTIME_DIR="$scratch/runtime" \
    XDG_CONFIG_HOME="$scratch/batch-home" "$real" --export "$scratch/stapel.png" "$session" ||
    fail "the command line export failed"
cmp "$scratch/menue.png" "$scratch/stapel.png" ||
    fail "the menu export and the command line export differ"
echo "e2e: menu and command line give the same PNG"

# "Be&enden" in "&Datei"; the main window is gone afterwards.
focus "$main" "the main window"
xdotool key alt+d
wait_for_popup none >/dev/null || fail "Alt+D opened no menu within 5 s"
xdotool key e
for _ in $(seq 50); do
    kill -0 "$app_pid" 2>/dev/null || break
    sleep 0.1
done
! kill -0 "$app_pid" 2>/dev/null || fail "Beenden did not end the program"

# The session was the window's for its run; what the next start reads is
# still the user's own, who chose nothing.
settings=$scratch/home/.config/Orbiskop/Orbiskop.conf
! grep -qiE 'f0fff0|menNullstellen=true' "$settings" 2>/dev/null ||
    fail "opening the session changed the remembered choices in $settings"
program=$real
start_program
enter_polynomial 1 2 0 0 0
shoot_background "$scratch/remembered.png" '#ffffff'
echo "e2e: the next start draws with the user's own colours, not the session's"
