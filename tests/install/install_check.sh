#!/usr/bin/env bash
# Installs a build into a fresh prefix and checks that each file lies where the
# desktop and the program look for it, that the files name each other
# consistently, and that the desktop entry and the metainfo pass their
# validators.
#   install_check.sh CMAKE BUILD_DIR SOURCE_DIR APP_ID ICON_SIZE...
set -uo pipefail

cmake=$1 build=$2 source=$3 id=$4
shift 4
icon_sizes=("$@")
((${#icon_sizes[@]} > 0)) || { echo "usage: install_check.sh CMAKE BUILD_DIR SOURCE_DIR APP_ID ICON_SIZE..." >&2; exit 2; }
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
failures=0
fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}

if ! log=$("$cmake" --install "$build" --prefix "$prefix" 2>&1); then
    echo "$log" >&2
    echo "FAIL: cmake --install" >&2
    exit 1
fi

share=$prefix/share
desktop=$share/applications/$id.desktop
metainfo=$share/metainfo/$id.metainfo.xml
icons=$share/icons/hicolor

[[ -f $prefix/bin/orbiskop && -x $prefix/bin/orbiskop ]] || fail "no executable bin/orbiskop"

# The program reaches its installed help by this path from its own folder.
[[ -f $prefix/bin/../share/orbiskop/Hilfe/Orbiskop.html ]] ||
    fail "no help at bin/../share/orbiskop/Hilfe/Orbiskop.html"
diff -r "$source/resources/Hilfe" "$share/orbiskop/Hilfe" >&2 ||
    fail "the installed help is not resources/Hilfe"

[[ -f $icons/scalable/apps/orbiskop.svg ]] || fail "no scalable icon"
for size in "${icon_sizes[@]}"; do
    png=$icons/${size}x${size}/apps/orbiskop.png
    if [[ ! -f $png ]]; then
        fail "no ${size}x${size} icon"
    elif [[ $(identify -format '%wx%h' "$png") != "${size}x${size}" ]]; then
        fail "$png is not ${size}x${size} pixels"
    fi
done

if [[ -f $desktop ]]; then
    report=$(desktop-file-validate "$desktop" 2>&1)
    status=$?
    if [[ $status -ne 0 ]] || grep -qE ': (error|warning):' <<<"$report"; then
        echo "$report" >&2
        fail "desktop-file-validate"
    fi
    program=$(sed -n 's/^Exec=\([^ ]*\).*/\1/p' "$desktop")
    [[ -x $prefix/bin/$program ]] || fail "Exec=$program is not an installed program"
    icon=$(sed -n 's/^Icon=//p' "$desktop")
    [[ -f $icons/scalable/apps/$icon.svg ]] || fail "Icon=$icon is not an installed icon"
else
    fail "no desktop entry $desktop"
fi

if [[ -f $metainfo ]]; then
    if ! report=$(appstreamcli validate --no-net "$metainfo" 2>&1); then
        echo "$report" >&2
        fail "appstreamcli validate"
    fi
    grep -q "<id>$id</id>" "$metainfo" || fail "the metainfo's id is not $id"
    launchable=$(sed -n 's:.*<launchable type="desktop-id">\(.*\)</launchable>.*:\1:p' "$metainfo")
    [[ -f $share/applications/$launchable ]] ||
        fail "the launchable '$launchable' is not the installed desktop entry"
else
    fail "no metainfo $metainfo"
fi

# Session files: their type is installed, the desktop entry opens them, the
# metainfo names them, and the desktop's own lookup finds the type by name.
session_type=application/x-orbiskop-session
mime=$share/mime/packages/orbiskop.xml
if [[ -f $mime ]]; then
    grep -q "<mime-type type=\"$session_type\">" "$mime" || fail "$mime does not define $session_type"
    grep -q '<glob pattern="\*\.orbiskop"/>' "$mime" || fail "$mime has no glob for *.orbiskop"
    grep -qx "MimeType=$session_type;" "$desktop" || fail "the desktop entry does not name $session_type"
    grep -qE '^Exec=[^ ]+ %[fF]$' "$desktop" || fail "the desktop entry takes no file"
    grep -q "<mediatype>$session_type</mediatype>" "$metainfo" ||
        fail "the metainfo does not name $session_type"
    if command -v update-mime-database >/dev/null && command -v xdg-mime >/dev/null &&
        command -v gio >/dev/null; then
        update-mime-database "$share/mime" || fail "update-mime-database"
        session=$prefix/Arbeitsblatt.orbiskop
        echo '{"format": "orbiskop-sitzung", "version": 1}' >"$session"
        found=$(env XDG_DATA_HOME="$share" XDG_DATA_DIRS="$share:/usr/share" \
            XDG_CURRENT_DESKTOP=GNOME xdg-mime query filetype "$session" 2>&1)
        [[ $found == "$session_type" ]] || fail "xdg-mime query filetype gives '$found'"
    else
        fail "update-mime-database, xdg-mime or gio is missing (scripts/install-packages test)"
    fi
else
    fail "no MIME type $mime"
fi

[[ $failures -eq 0 ]]
