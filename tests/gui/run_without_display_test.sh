#!/usr/bin/env bash
# scripts/run (given as $1) on a machine without a display: it says that no display was found
# and how to run the program, and stops at once with status 1.
set -u
out=$(env -u DISPLAY -u WAYLAND_DISPLAY "$1" 2>&1)
status=$?
printf '%s\n' "$out"
[ "$status" -eq 1 ] || { echo "exit status $status, expected 1"; exit 1; }
grep -q "no display found" <<<"$out" && grep -q "DISPLAY=:0 scripts/run" <<<"$out"
