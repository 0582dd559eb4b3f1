# Shared by the end-to-end scripts: an X server of their own, the real
# program in it, and waits that are all bounded. Every wait waits for a state
# (a window shown or gone, a file complete, a picture that holds still), never
# for a time that happened to be long enough. A script sets $program and
# $scratch before it sources this file.

fail() {
    echo "e2e: FAIL: $*" >&2
    exit 1
}

# Fails unless the X tools every script needs, and those named, are there.
require_tools() {
    local tool
    for tool in Xvfb xdpyinfo xdotool import compare identify "$@"; do
        command -v "$tool" >/dev/null ||
            fail "$tool is missing (scripts/install-packages test installs it)"
    done
}

xvfb_pid=
app_pid=
cleanup() {
    for pid in $app_pid $xvfb_pid; do
        kill "$pid" 2>/dev/null
        wait "$pid" 2>/dev/null
    done
}
trap cleanup EXIT

# Xvfb picks a free display itself and names it once it is ready, so test
# runs side by side never race for one. Without -noreset it would reset when
# its last client leaves, as the check that it answers does, and could turn
# the program away while it resets. $1, when given, is the screen's size and
# depth instead of 1280x1024x24.
start_server() {
    local named="$scratch/display"
    rm -f "$named"
    Xvfb -displayfd 3 -screen 0 "${1:-1280x1024x24}" -nolisten tcp -noreset 3>"$named" \
        >"$scratch/xvfb.log" 2>&1 &
    xvfb_pid=$!
    for _ in $(seq 100); do
        kill -0 "$xvfb_pid" 2>/dev/null || break
        if [[ -s $named ]]; then
            export DISPLAY=":$(head -n 1 "$named")"
            DISPLAY=$DISPLAY xdpyinfo >/dev/null 2>&1 && return 0
        fi
        sleep 0.1
    done
    kill "$xvfb_pid" 2>/dev/null
    wait "$xvfb_pid" 2>/dev/null
    xvfb_pid=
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

focus() {
    timeout 5 xdotool windowfocus --sync "$1" || fail "cannot focus $2"
}

# Starts the program in German, waits for its main window, focuses it and
# sets $main. Further arguments become environment settings.
start_program() {
    mkdir -p "$scratch/runtime" "$scratch/home"
    chmod 700 "$scratch/runtime"
    env -u LC_ALL -u LC_NUMERIC -u LANGUAGE -u WAYLAND_DISPLAY LANG=de_DE.UTF-8 QT_QPA_PLATFORM=xcb \
        XDG_RUNTIME_DIR="$scratch/runtime" HOME="$scratch/home" \
        XDG_CONFIG_HOME="$scratch/home/.config" "$@" "$program" \
        >"$scratch/orbiskop.log" 2>&1 &
    app_pid=$!
    main=$(wait_for_window 150 "Abbildung eines Kreises" none) ||
        fail "the main window did not appear within 15 s"
    # There is no window manager, so the window gets the keyboard only this way.
    focus "$main" "the main window"
}

# Starts the program as on its first day: the settings of an earlier run, or
# the user's own, would switch on views that the steps then switch off.
start_fresh_program() {
    rm -rf "${scratch:?}/home"
    start_program "$@"
}

# Whether no visible window's title matches $2 within $1 tenths of a second.
closed_within() {
    local tenths=$1 title=$2
    for _ in $(seq "$tenths"); do
        if ! wait_for_window 1 "$title" none >/dev/null; then
            return 0
        fi
        sleep 0.1
    done
    return 1
}

# Waits up to ten seconds until no visible window's title matches $1.
wait_until_closed() {
    closed_within 100 "$1" || fail "the window '$1' stayed open"
}

# Prints the visible windows of the program other than the main window and
# the windows given: its menus, completion lists and tooltips.
popups() {
    local shown known
    for shown in $(xdotool search --onlyvisible --pid "$app_pid" 2>/dev/null); do
        for known in "$main" "$@"; do
            [[ $shown == "$known" ]] && continue 2
        done
        echo "$shown"
    done
}

# Whether within five seconds the program shows no window but the main
# window and those given.
no_popup_soon() {
    for _ in $(seq 50); do
        program_alive
        [[ -z $(popups "$@") ]] && return 0
        sleep 0.1
    done
    return 1
}

# Waits up to five seconds for a popup of the program other than $1 (or
# none) and the windows after it, and prints it.
wait_for_popup() {
    local other=$1 shown
    shift
    for _ in $(seq 50); do
        program_alive
        for shown in $(popups "$@"); do
            if [[ $shown != "$other" ]]; then
                echo "$shown"
                return 0
            fi
        done
        sleep 0.1
    done
    return 1
}

# Types the file name $3 into the focused name box of the dialog $1, titled
# $2, and confirms it with Return until the dialog has closed. The box
# completes names from the file system, which it reads in the background: its
# list can open even after the last key, and the print dialog's list then
# takes a Return for itself and closes, leaving the dialog open with the whole
# name typed.
enter_file_name() {
    local dialog=$1 title=$2 name=$3
    xdotool type -- "$name"
    for _ in $(seq 5); do
        if [[ -n $(popups "$dialog") ]]; then
            xdotool key Return
            no_popup_soon "$dialog" || fail "the list over the window '$title' stayed open"
            closed_within 1 "$title" && return 0
        else
            xdotool key Return
            closed_within 30 "$title" && return 0
        fi
    done
    fail "the window '$title' stayed open with the name $name"
}

# Takes screenshots of the window $1 into $2 until one shows more than one
# colour and the next is the same: the window has painted and holds still.
# $3 names the window for a failure.
settled_shot() {
    local window=$1 shot=$2 what=$3 last=$scratch/last-shot.png
    rm -f "$last"
    for _ in $(seq 50); do
        program_alive
        import -window "$window" "$shot" 2>"$scratch/import.log" || fail "no screenshot of $what"
        if [[ -f $last && $(identify -format '%k' "$shot") -gt 1 &&
              $(compare -metric AE "$last" "$shot" null: 2>&1) == 0 ]]; then
            rm -f "$last"
            return 0
        fi
        cp "$shot" "$last"
        sleep 0.1
    done
    fail "$what did not settle into a picture; see $shot"
}

# Enters a polynomial by the keyboard as a user would: $1 is the degree, the
# rest are the boxes from the highest power down, real part before imaginary
# part.
enter_polynomial() {
    local polynom='^Polynom$' degree=$1 prompt dialog box first=yes
    shift
    focus "$main" "the main window"
    xdotool key ctrl+y
    prompt=$(wait_for_window 100 "$polynom" none) || fail "Ctrl+Y opened no degree prompt within 10 s"
    focus "$prompt" "the degree prompt"
    xdotool type "$degree"
    xdotool key Return
    dialog=$(wait_for_window 100 "$polynom" "$prompt") ||
        fail "degree $degree opened no coefficient dialog within 10 s"
    focus "$dialog" "the coefficient dialog"
    for box in "$@"; do
        [[ -z $first ]] && xdotool key Tab
        first=
        xdotool type -- "$box"
    done
    xdotool key Return
    wait_until_closed "$polynom"
    focus "$main" "the main window"
}

# Chooses a prompt command by its shortcut $1 and answers its input prompts,
# all titled $2, with the further arguments in turn, each in place of the
# value the prompt offers.
answer_prompts() {
    local shortcut=$1 title="^$2\$" previous=none prompt answer
    shift 2
    focus "$main" "the main window"
    xdotool key "$shortcut"
    for answer in "$@"; do
        # The prompts of one command share their title; the next one is
        # another window.
        prompt=$(wait_for_window 100 "$title" "$previous") ||
            fail "no prompt '$title' for $answer within 10 s"
        focus "$prompt" "the prompt '$title'"
        xdotool key ctrl+a
        xdotool type -- "$answer"
        xdotool key Return
        previous=$prompt
    done
    wait_until_closed "$title"
}

# Opens the menu of the access key $1 and, once it shows, chooses its item of
# the access key $2. A menu's window has no title that xdotool can match.
choose_menu_item() {
    focus "$main" "the main window"
    xdotool key "alt+$1"
    wait_for_popup none >/dev/null || fail "Alt+$1 opened no menu within 5 s"
    xdotool key "$2"
    no_popup_soon || fail "the menu of Alt+$1 stayed open after '$2'"
    focus "$main" "the main window"
}
