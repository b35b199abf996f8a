#!/usr/bin/env bash
# Debian's own tools on the packages of scripts/package: check-packages.sh TOOL PACKAGES
#   lintian    no errors (warnings are printed and stay visible in the test's output)
#   desktop    desktop-file-validate on every desktop entry the packages ship
#   appstream  appstreamcli validate on every AppStream file the packages ship
set -euo pipefail
tool=$1
packages=$2
debs=("$packages"/*.deb)
[ -e "${debs[0]}" ] || { echo "no packages in $packages" >&2; exit 1; }

unpacked() {
    scratch=$(mktemp -d)
    trap 'rm -rf "$scratch"' EXIT
    for deb in "${debs[@]}"; do dpkg -x "$deb" "$scratch"; done
}

case $tool in
lintian)
    lintian --fail-on error --info "${debs[@]}"
    ;;
desktop)
    unpacked
    entries=("$scratch"/usr/share/applications/*.desktop)
    [ -e "${entries[0]}" ] || { echo "no desktop entry shipped" >&2; exit 1; }
    for entry in "${entries[@]}"; do
        desktop-file-validate "$entry"
        echo "desktop-file-validate: ${entry#"$scratch"} passed"
    done
    ;;
appstream)
    unpacked
    files=("$scratch"/usr/share/metainfo/*.xml)
    [ -e "${files[0]}" ] || { echo "no AppStream metainfo shipped" >&2; exit 1; }
    appstreamcli validate --no-net --pedantic "${files[@]}"
    ;;
*)
    echo "unknown tool: $tool" >&2
    exit 2
    ;;
esac
