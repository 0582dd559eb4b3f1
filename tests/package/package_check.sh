#!/usr/bin/env bash
# Builds the Debian package of a build and checks that it carries every file the
# program and the desktop need, under root and with Debian's permissions, that
# dpkg-shlibdeps found its libraries, that lintian finds no error in it and that
# apt would install it.
#   package_check.sh CPACK BUILD_DIR SOURCE_DIR VERSION APP_ID ICON_SIZE...
set -uo pipefail

cpack=$1 build=$2 source=$3 version=$4 id=$5
shift 5
icon_sizes=("$@")
((${#icon_sizes[@]} > 0)) ||
    { echo "usage: package_check.sh CPACK BUILD_DIR SOURCE_DIR VERSION APP_ID ICON_SIZE..." >&2; exit 2; }
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
failures=0
fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}

if ! log=$(cd "$build" && "$cpack" -G DEB -B "$out" 2>&1); then
    echo "$log" >&2
    echo "FAIL: cpack -G DEB" >&2
    exit 1
fi
deb=$out/orbiskop_${version}_$(dpkg --print-architecture).deb
if [[ ! -f $deb ]]; then
    ls "$out" >&2
    echo "FAIL: no $deb" >&2
    exit 1
fi

listing=$(dpkg-deb -c "$deb")
echo "$listing"
# One entry of the listing, by its path in the package: "mode owner path".
entry() {
    awk -v path="./usr/$1" '$6 == path { print $1, $2, $6 }' <<<"$listing"
}
expect() {
    local mode=$1 path=$2 found
    found=$(entry "$path")
    if [[ -z $found ]]; then
        fail "the package has no /usr/$path"
    elif [[ $found != "$mode root/root ./usr/$path" ]]; then
        fail "/usr/$path is '$found', not $mode root/root"
    fi
}

expect -rwxr-xr-x bin/orbiskop
while IFS= read -r file; do
    expect -rw-r--r-- "share/orbiskop/Hilfe/$file"
done < <(cd "$source/resources/Hilfe" && find . -type f -printf '%P\n')
expect -rw-r--r-- share/icons/hicolor/scalable/apps/orbiskop.svg
for size in "${icon_sizes[@]}"; do
    expect -rw-r--r-- "share/icons/hicolor/${size}x${size}/apps/orbiskop.png"
done
expect -rw-r--r-- "share/applications/$id.desktop"
expect -rw-r--r-- "share/metainfo/$id.metainfo.xml"
expect -rw-r--r-- share/mime/packages/orbiskop.xml
expect -rw-r--r-- share/doc/orbiskop/copyright
expect -rw-r--r-- share/doc/orbiskop/changelog.gz
expect -rw-r--r-- share/man/man1/orbiskop.1.gz
expect -rw-r--r-- share/man/de/man1/orbiskop.1.gz

strays=$(awk '$2 != "root/root" || $6 !~ /^\.\/usr\// || ($1 ~ /^d/ && $1 != "drwxr-xr-x")' <<<"$listing")
[[ -z $strays ]] || fail "entries outside /usr, not owned by root or folders not 755: $strays"

tree=$out/tree
dpkg-deb -x "$deb" "$tree"
[[ $(file -b "$tree/usr/bin/orbiskop") == *", stripped"* ]] || fail "the program is not stripped"
copyright=$tree/usr/share/doc/orbiskop/copyright
grep -qx 'License: GPL-3+' "$copyright" || fail "the copyright does not say GPL-3+"
grep -q '/usr/share/common-licenses/GPL-3' "$copyright" ||
    fail "the copyright does not point to /usr/share/common-licenses/GPL-3"
for page in man1 de/man1; do
    gzip -t "$tree/usr/share/man/$page/orbiskop.1.gz" || fail "man/$page/orbiskop.1.gz is no gzip file"
    # The version is written once, in the project; the release's own texts must name it.
    zcat "$tree/usr/share/man/$page/orbiskop.1.gz" | sed -n 1p | grep -qF "\"Orbiskop $version\"" ||
        fail "the header of man/$page/orbiskop.1 does not name Orbiskop $version"
done
zcat "$tree/usr/share/doc/orbiskop/changelog.gz" | sed -n 1p | grep -qF "orbiskop ($version)" ||
    fail "the changelog's newest entry is not version $version"
newest=$(sed -n 's/.*<release version="\([^"]*\)".*/\1/p' "$tree/usr/share/metainfo/$id.metainfo.xml" | sed -n 1p)
[[ $newest == "$version" ]] || fail "the metainfo's newest release is ${newest:-missing}, not $version"

[[ $(dpkg-deb -f "$deb" Package) == orbiskop ]] || fail "the package is not named orbiskop"
[[ $(dpkg-deb -f "$deb" Version) == "$version" ]] || fail "the package version is not $version"
depends=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $depends"
for library in libqt6widgets6 libqt6gui6 libqt6core6 libc6 libmps3; do
    grep -qE "(^|, )$library( |,|$)" <<<"$depends" || fail "Depends lacks $library"
done

report=$(timeout 120 lintian --fail-on error "$deb" 2>&1)
status=$?
echo "$report"
if [[ $status -eq 124 ]]; then
    fail "lintian did not finish within 120 s"
elif [[ $status -ne 0 ]] || grep -q '^E: ' <<<"$report"; then
    fail "lintian reports an error"
fi

# apt refuses a package whose dependencies it cannot meet; -s leaves the system as it is, and
# --reinstall plans the installation even where this version is installed already.
if ! plan=$(apt-get install -s --reinstall "$deb" 2>&1); then
    echo "$plan" >&2
    fail "apt-get install -s"
elif ! grep -qE "^Inst orbiskop (\[[^]]*\] )?\($version " <<<"$plan"; then
    echo "$plan" >&2
    fail "apt-get install -s would not install orbiskop $version"
fi

[[ $failures -eq 0 ]]
