#!/usr/bin/env bash
# Runs one Qt GUI test binary headless: offscreen widgets, UTF-8 texts, and a
# private runtime folder, which also keeps it away from any audio server so
# the tests run silent and the same on every machine.
set -euo pipefail
runtime=$(mktemp -d)
chmod 700 "$runtime"
trap 'rm -rf "$runtime"' EXIT
export XDG_RUNTIME_DIR=$runtime
# The history and the window places go there too, never to the user's own.
export XDG_STATE_HOME=$runtime/state
export PULSE_SERVER=unix:$runtime/no-audio-server
export QT_QPA_PLATFORM=offscreen
export LANG=C.UTF-8
"$@"
