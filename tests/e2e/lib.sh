# Shared by the end-to-end scripts: an X server of their own, the real
# program in it, and waits that are all bounded. A script sets $program and
# $scratch before it sources this file.

fail() {
    echo "e2e: FAIL: $*" >&2
    exit 1
}

# Fails unless the X tools every script needs, and those named, are there.
require_tools() {
    local tool
    for tool in Xvfb xdpyinfo xdotool import "$@"; do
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
# runs side by side never race for one.
start_server() {
    local named="$scratch/display"
    rm -f "$named"
    Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$named" >"$scratch/xvfb.log" 2>&1 &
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

# Waits up to ten seconds until no visible window's title matches $1.
wait_until_closed() {
    for _ in $(seq 100); do
        if ! wait_for_window 1 "$1" none >/dev/null; then
            return 0
        fi
        sleep 0.1
    done
    fail "the window '$1' stayed open"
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

# Prints the visible windows of the program other than the main window.
other_windows() {
    xdotool search --onlyvisible --pid "$app_pid" 2>/dev/null | grep -vx "$main"
}

# Opens the menu of the access key $1 and, once it shows, chooses its item of
# the access key $2. A menu's window has no title that xdotool can match.
choose_menu_item() {
    local shown=
    focus "$main" "the main window"
    xdotool key "alt+$1"
    for _ in $(seq 50); do
        program_alive
        other_windows >/dev/null && shown=yes && break
        sleep 0.1
    done
    [[ -n $shown ]] || fail "Alt+$1 opened no menu within 5 s"
    xdotool key "$2"
    for _ in $(seq 50); do
        other_windows >/dev/null || break
        sleep 0.1
    done
    ! other_windows >/dev/null || fail "the menu of Alt+$1 stayed open after '$2'"
    focus "$main" "the main window"
}
