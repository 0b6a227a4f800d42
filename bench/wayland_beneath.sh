#!/usr/bin/env bash
# How fast results reach a Wayland program beneath the calculator, on a
# headless sway (the end-to-end test's rig): from the press of the equals
# key to the last character of the result arriving in foot running `cat`,
# for "1" typed, its RMB wording in Chinese capitals typed, and "1" pasted
# in whole mode. Every run also checks that exactly the expected text arrived.
# Then the grab of a 6,000-figure primary selection (1,000 numbers of six
# figures), from the press on the hand to its sum reaching the clipboard
# (the calculator copies what it shows).
# Usage: bench/wayland_beneath.sh [ORVANTA_BINARY [POINTER_HELPER]]
#        (defaults: build/shell/orvanta, build/tests/e2e/wayland_pointer)
# Environment: RUNS=N runs per case (default 20).
set -uo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
here=$root/tests/e2e
# shellcheck source=tests/e2e/xsession.sh
. "$here/xsession.sh"
# shellcheck source=tests/e2e/beneath_lib.sh
. "$here/beneath_lib.sh"
# shellcheck source=tests/e2e/swaysession.sh
. "$here/swaysession.sh"

binary=${1:-$root/build/shell/orvanta}
WS_POINTER_HELPER=${2:-$root/build/tests/e2e/wayland_pointer}
runs=${RUNS:-20}
absent=$(ws_missing_tools)
[ -z "$absent" ] || {
    echo "wayland_beneath.sh: missing tools: $absent" >&2
    exit 1
}
trap 'xs_stop_app; ws_cleanup; xs_cleanup' EXIT
trap 'exit 1' INT TERM
ws_start_sway || exit 1
export DISPLAY=$WS_X
xs_make_tmp
failures=0
fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}
# The rig's programs and calculator, as the end-to-end test starts them.
eval "$(sed -n '/^# --- The programs beneath/,/^# --- Checks/p' "$here/wayland_beneath.sh")"

# timed_equals FILE EXPECTED_SIZE: presses the equals key and prints the
# milliseconds until FILE holds EXPECTED_SIZE bytes.
timed_equals() {
    # shellcheck disable=SC2086
    set -- "$1" "$2" ${BN_KEY[kdy]}
    ws_pointer "move $((XS_WX + $3)) $((XS_WY + $4)) 1280 800" || return 1
    /usr/bin/python3 - "$WS_TMP/files/pointer.in" "$1" "$2" <<'EOF'
import os, sys, time
fifo, path, size = sys.argv[1], sys.argv[2], int(sys.argv[3])
with open(fifo, "w") as pointer:
    start = time.monotonic()
    pointer.write("press 1\nrelease 1\n")
    pointer.flush()
    while time.monotonic() - start < 10:
        if os.path.exists(path) and os.path.getsize(path) >= size:
            print(round((time.monotonic() - start) * 1000, 1))
            sys.exit(0)
        time.sleep(0.0005)
sys.exit(1)
EOF
    WS_POINTER_ANSWERS=$((WS_POINTER_ANSWERS + 2))
    xs_poll 3000 ws_pointer_answered
}

median() { sort -n | awk '{a[NR]=$1} END {m=(NR%2)?a[(NR+1)/2]:(a[NR/2]+a[NR/2+1])/2; print "median " m " ms, min " a[1] " ms, max " a[NR] " ms"}'; }

# bench NAME TEXT SETTINGS...: RUNS sends of 1 (or its form) into foot.
bench() {
    local name=$1 text=$2 times=() i before expected
    shift 2
    calculator "$@"
    [ -n "$form" ] && { choose_form "$form" || fail "$name: the menu did not work"; }
    for ((i = 0; i < runs; i++)); do
        after beneath-foot
        key c && key k1 || return 1
        before=$(stat -c %s "$out")
        expected=$((before + $(printf '%s' "$text" | wc -c)))
        times+=("$(timed_equals "$out" "$expected")") || fail "$name: run $i did not arrive"
        xs_poll 3000 ws_focused_is Orvanta || fail "$name: the calculator is not active again"
    done
    [ "$(tail -c "$(printf '%s' "$text" | wc -c)" "$out")" = "$text" ] || fail "$name: wrong text"
    printf '%s: %s\n' "$name" "$(printf '%s\n' "${times[@]}" | median)"
}

# timed_grab SUM: presses the hand and prints the milliseconds until the
# clipboard holds SUM.
timed_grab() {
    ws_pointer "move $((XS_WX + 291)) $((XS_WY + 48)) 1280 800" || return 1
    WAYLAND_DISPLAY="$WS_RUN/$WS_WAYLAND" XDG_RUNTIME_DIR="$WS_TMP/calc/runtime" \
        /usr/bin/python3 - "$WS_TMP/files/pointer.in" "$1" <<'EOF'
import subprocess, sys, time
fifo, expected = sys.argv[1], sys.argv[2]
with open(fifo, "w") as pointer:
    start = time.monotonic()
    pointer.write("press 1\nrelease 1\n")
    pointer.flush()
    while time.monotonic() - start < 10:
        shown = subprocess.run(["wl-paste", "--no-newline"], capture_output=True, text=True).stdout
        if shown == expected:
            print(round((time.monotonic() - start) * 1000, 1))
            sys.exit(0)
sys.exit(1)
EOF
    WS_POINTER_ANSWERS=$((WS_POINTER_ANSWERS + 2))
    xs_poll 3000 ws_pointer_answered
}

grab_bench() {
    local times=() i
    calculator Device_input_autoclip=1
    seq 100000 100999 >"$WS_TMP/files/figures.txt"
    ws_start_user sh -c 'wl-copy --primary --foreground <"$1"' sh "$WS_TMP/files/figures.txt"
    for ((i = 0; i < runs; i++)); do
        ws_as_user sh -c 'printf x | wl-copy'
        # A click on the face first: a first click on the hand of an
        # inactive calculator was seen to get lost under sway.
        ws_click $((XS_WX + 260)) $((XS_WY + 415))
        xs_poll 3000 ws_focused_is Orvanta || fail "grab: the calculator is not active"
        times+=("$(timed_grab 100499500)") || fail "grab: run $i showed no sum"
    done
    printf 'grab of 6,000 figures: %s\n' "$(printf '%s\n' "${times[@]}" | median)"
}

out=$WS_TMP/files/foot.txt
start_foot beneath-foot "$out" || exit 1
form="" bench 'character mode, "1"' "1"
form=3 bench 'character mode, RMB wording' "人民币壹圆整"
form="" bench 'whole mode, "1"' "1" Device_output_type=2
grab_bench
[ "$failures" -eq 0 ]
