#!/usr/bin/env bash
# Installs a built package with apt on this machine and checks the installed
# programs: orvanta-cli computes and prints valid JSON lines, orvanta answers
# --version without a display and, started under Xvfb, works its keys (the
# end-to-end test run against the installed program). Needs root or sudo.
# usage: tests/package/install_check.sh PACKAGE.deb
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
deb=$(realpath "$1")
sudo=""
[ "$(id -u)" -ne 0 ] && sudo=sudo

DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --reinstall "$deb" >/dev/null
dpkg-query -W -f='${Status} ${Version}\n' orvanta | grep -q '^install ok installed 2\.' ||
    { echo "FAIL: orvanta is not installed" >&2; exit 1; }

failures=0
fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}
export LANG=C.UTF-8

[ "$(/usr/bin/orvanta-cli eval '1+2*3')" = 7 ] || fail "installed orvanta-cli eval 1+2*3"
[ "$(/usr/bin/orvanta-cli words rmb 12345.67)" = "人民币壹万贰仟叁佰肆拾伍圆陆角柒分" ] ||
    fail "installed orvanta-cli words"
/usr/bin/orvanta-cli keys --voice off k1 kadd k2 kdy $'clip=\xff' |
    python3 -c 'import json, sys; [json.loads(line) for line in sys.stdin]' ||
    fail "installed orvanta-cli keys printed a line that is not JSON"
man -w orvanta-cli >/dev/null && man -w orvanta >/dev/null || fail "manual pages not found by man"
[ -f /usr/share/icons/hicolor/256x256/apps/orvanta.png ] || fail "no 256-pixel icon"

env -u DISPLAY /usr/bin/orvanta --version | grep -q '^orvanta ' || fail "orvanta --version"
if env -u DISPLAY /usr/bin/orvanta >/dev/null 2>&1; then fail "orvanta without a display exited 0"; fi

"$root/tests/e2e/desktop.sh" /usr/bin/orvanta "$root/resources/pictures" ||
    fail "the installed orvanta under Xvfb"

[ "$failures" -eq 0 ] || exit 1
echo "installed package checks passed"
