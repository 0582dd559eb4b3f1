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

[[ $failures -eq 0 ]]
