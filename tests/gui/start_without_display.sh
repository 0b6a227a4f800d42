#!/usr/bin/env bash
# The desktop program with no X display: --help and --version answer, and a
# start says why it cannot open its window in one line and exits 1.
set -u
program=$1
fail() { echo "FAIL: $*"; exit 1; }
export -n DISPLAY WAYLAND_DISPLAY
unset DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM

out=$(timeout 20 "$program" --help 2>&1) || fail "--help exits $?"
grep -q 'Usage: orvanta' <<<"$out" || fail "--help says: $out"
out=$(timeout 20 "$program" --version 2>&1) || fail "--version exits $?"
grep -Eq '^orvanta [0-9]+\.[0-9]+' <<<"$out" || fail "--version says: $out"

out=$(timeout 20 "$program" 2>&1); code=$?
[ "$code" -eq 1 ] || fail "a start without DISPLAY exits $code: $out"
[ "$(wc -l <<<"$out")" -eq 1 ] || fail "more than one line: $out"
grep -q 'no X display' <<<"$out" || fail "unclear message: $out"

# A display that names no server.
out=$(DISPLAY=:4321 timeout 20 "$program" 2>&1); code=$?
[ "$code" -eq 1 ] || fail "a start on a missing display exits $code: $out"
grep -q 'cannot open the X display ":4321"' <<<"$out" || fail "unclear message: $out"
[ "$(wc -l <<<"$out")" -eq 1 ] || fail "more than one line: $out"
echo "ok"
