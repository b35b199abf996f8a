#!/usr/bin/env bash
# Holds src/ to its rooms: every quoted include names a file by its room, and a room
# includes only itself and rooms on lower floors, as src/README.md lists them. Given the
# built program as well, checks that it links nothing of the simulated platform or of
# the vendor stand-ins.
#   check_rooms.sh SRC_DIR [PROGRAM]
set -uo pipefail
src=${1:?usage: check_rooms.sh SRC_DIR [PROGRAM]}
program=${2:-}
faults=0

fault() {
    echo "FAIL: $*"
    faults=$((faults + 1))
}

declare -A floor
while IFS='|' read -r _ level room _; do
    level=${level// /}
    room=$(sed -E 's/^ *`(.*)\/` *$/\1/' <<<"$room")
    floor[$room]=$level
done < <(grep -E '^\| *[0-9]+ *\| *`[a-z/]+/` *\|' "$src/README.md")
[ ${#floor[@]} -gt 0 ] || fault "src/README.md lists no rooms"

# The room of a path under src/: the longest listed room it lies in; "" at the top.
room_of() {
    local dir=${1%/*} best=""
    [ "$dir" = "$1" ] && return
    for room in "${!floor[@]}"; do
        case "$dir/" in "$room"/*) [ ${#room} -gt ${#best} ] && best=$room ;; esac
    done
    [ -n "$best" ] && echo "$best" || echo "?"
}

cd "$src" || exit 2
while IFS= read -r file; do
    room=$(room_of "$file")
    if [ "$room" = "?" ]; then
        fault "$file lies in a folder that $src/README.md lists as no room"
        continue
    fi
    while IFS= read -r line; do
        target=$(sed -E 's/^[0-9]+:#include "(.*)".*/\1/' <<<"$line")
        where="$file:${line%%:*}"
        if [ ! -f "$target" ]; then
            fault "$where includes \"$target\", which names no file by its room"
            continue
        fi
        to=$(room_of "$target")
        [ "$to" = "$room" ] && continue
        if [ -z "$to" ]; then
            fault "$where includes \"$target\", which lies outside every room"
        elif [ -n "$room" ] && [ "${floor[$to]}" -ge "${floor[$room]}" ]; then
            fault "$where: room $room/ (floor ${floor[$room]}) includes \"$target\" of room $to/ (floor ${floor[$to]})"
        fi
    done < <(grep -nE '^[[:space:]]*#[[:space:]]*include[[:space:]]*"' "$file" | sed -E 's/^([0-9]+):[[:space:]]*#[[:space:]]*include[[:space:]]*/\1:#include /')
done < <(find . -name '*.h' -o -name '*.cpp' | sed 's|^\./||' | sort)

if [ -n "$program" ] && [ ! -f "$program" ]; then
    fault "no program at $program"
elif [ -n "$program" ]; then
    strangers=$(nm -C --defined-only "$program" \
        | grep -E 'NorvaleSim::|NorvaleSdk::|NorvaleWire::|VoiceService|BackendService|RecorderFarm|DemoDataset|lcBackend' \
        | head -5)
    [ -z "$strangers" ] || fault "$program links code of the simulated platform or the stand-ins:"$'\n'"$strangers"
fi

if [ $faults -gt 0 ]; then
    echo "$faults fault(s); the rooms and their floors are listed in $src/README.md"
    exit 1
fi
echo "PASS: every include of src/ keeps to its rooms${program:+; the program links nothing of sim/ or sdk/}"
