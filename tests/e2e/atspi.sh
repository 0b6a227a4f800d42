#!/usr/bin/env bash
# The calculator as a screen reader sees it: AT-SPI on a private session bus
# (dbus-run-session), the calculator under Xvfb with openbox, read and
# worked by atspi_probe.py through pyatspi. Three starts: the face and the
# events of 1 + 2 = 3; 1 ÷ 0 with two decimals; the settings panel's groups.
# Usage: atspi.sh ORVANTA_BINARY
# Exits 77 (skipped) when the tools it needs are not installed.
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
binary=$1

# The system's Python, where Debian's pyatspi lives.
python=/usr/bin/python3
if ! command -v dbus-run-session >/dev/null || [ ! -x /usr/libexec/at-spi-bus-launcher ] ||
    ! "$python" -c 'import pyatspi' 2>/dev/null; then
    echo "SKIP: dbus-run-session, at-spi2-core or python3-pyatspi missing (scripts/deps test)"
    exit 77
fi
# Everything below runs on a session bus of its own, ended with the test.
if [ -z "${ORVANTA_ATSPI_BUS:-}" ]; then
    exec env ORVANTA_ATSPI_BUS=1 dbus-run-session -- "$0" "$@"
fi

# shellcheck source=tests/e2e/xsession.sh
. "$here/xsession.sh"
xs_skip_without_tools
trap xs_cleanup EXIT
trap 'exit 1' INT TERM

# Qt speaks AT-SPI only when asked to or when a screen reader runs.
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
export NO_AT_BRIDGE=0

xs_start_display || exit 1
xs_start_wm || exit 1

failures=0
# run_phase PHASE SETTINGS: a fresh start with those settings, then the probe.
run_phase() {
    printf "[Setup]\nDevice_sound=0\n%s" "$2" >"$XS_TMP/system/Numbrel.ini"
    xs_launch "$binary"
    xs_wait_window 10000 || return 1
    xs_focus || echo "note: the calculator did not get the keyboard focus"
    "$python" "$here/atspi_probe.py" "$1" || failures=$((failures + 1))
    xs_stop_app
}

run_phase face "" || failures=$((failures + 1))
run_phase error "Device_point=2
" || failures=$((failures + 1))
run_phase settings "" || failures=$((failures + 1))

[ "$failures" -eq 0 ] || exit 1
echo "all screen-reader checks passed"
