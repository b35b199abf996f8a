#!/usr/bin/env bash
# Runs a command on an X server of its own. Tests that drive the program from outside
# (clicks at screen positions, windows found by title) must not meet the windows of the
# tests that run beside them on the shared display, nor send them clicks.
set -euo pipefail
fdfile=$(mktemp)
Xvfb -displayfd 3 -screen 0 1920x1080x24 -nolisten tcp -noreset 3>"$fdfile" >/dev/null 2>&1 &
xvfb=$!
trap 'kill "$xvfb" 2>/dev/null || true; wait "$xvfb" 2>/dev/null || true; rm -f "$fdfile"' EXIT
for _ in $(seq 100); do
    [ -s "$fdfile" ] && break
    sleep 0.1
done
[ -s "$fdfile" ] || { echo "own-display: Xvfb did not start" >&2; exit 1; }
export DISPLAY=:$(head -n1 "$fdfile")
"$@"
