#!/usr/bin/env bash
# Two calculators on one settings folder, each changing its own setting at the
# same moment: the voice key in one and the angle key in the other, clicked
# in one burst of X events, round after round. After every round the file
# must hold both changes; a lost one would stay lost, so the poll fails.
# Usage: two_windows.sh ORVANTA_BINARY
# Exits 77 (skipped) when the X tools it needs are not installed.
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=tests/e2e/xsession.sh
. "$here/xsession.sh"

binary=$1
rounds=${ORVANTA_TWO_WINDOW_ROUNDS:-40}

xs_skip_without_tools

first_pid=""
finish() {
    local status=$?
    xs_stop_pid "$first_pid"
    xs_cleanup
    exit "$status"
}
trap finish EXIT
trap 'exit 1' INT TERM

settings=""
# Centres of the voice key and the angle key, in window coordinates.
voice_key="205 157"
angle_key="142 390"

# placed_at X Y: the calculator's window (found afresh: the first one mapped
# may be replaced while it starts) is moved to X,Y and is there.
placed_at() {
    xs_find_window 2>/dev/null || return 1
    xdotool windowmove "$XS_WID" "$1" "$2" 2>/dev/null || return 1
    xs_window_origin 2>/dev/null && [ "$XS_WX" = "$1" ] && [ "$XS_WY" = "$2" ]
}

# start_at X Y: a calculator whose window is at X,Y.
start_at() {
    xs_launch "$binary"
    xs_wait_window 10000 || exit 1
    xs_poll 5000 placed_at "$1" "$2" || {
        echo "FAIL: the window did not move to $1,$2"
        exit 1
    }
}

# holds VOICE ANGLE: the file holds both values.
holds() {
    grep -qx "Device_sound=$1" "$settings" && grep -qx "Device_angle=$2" "$settings"
}

xs_start_display || exit 1
# No window manager: a click reaches its window at once, without a focus
# change in between, so the two writes overlap as they would on a busy desktop.
settings="$XS_TMP/system/Numbrel.ini"
printf '[Setup]\nDevice_sound=1\nDevice_angle=1\n; the user'"'"'s note\n' >"$settings"

ax=0 ay=0 bx=520 by=0
start_at "$ax" "$ay"
first_pid=$XS_APP_PID
start_at "$bx" "$by"
second_pid=$XS_APP_PID
# Both have written what their start-up writes.
xs_poll 10000 grep -q '^Device_point=' "$settings" || {
    echo "FAIL: start-up wrote nothing"
    exit 1
}

# Still where they were put, once both have settled.
lost=0
XS_APP_PID=$first_pid
xs_poll 5000 placed_at "$ax" "$ay" || { echo "FAIL: the first window left $ax,$ay"; lost=1; }
XS_APP_PID=$second_pid
xs_poll 5000 placed_at "$bx" "$by" || { echo "FAIL: the second window left $bx,$by"; lost=1; }
read -r vx vy <<<"$voice_key"
read -r jx jy <<<"$angle_key"
voice=1 angle=1
for ((round = 1; round <= rounds; round++)); do
    voice=$((1 - voice)) angle=$((1 - angle))
    # One xdotool run of separate presses and releases (its "click" waits
    # 12 ms between them): the two keys go down within a millisecond.
    xdotool mousemove "$((ax + vx))" "$((ay + vy))" mousedown 1 mouseup 1 \
        mousemove "$((bx + jx))" "$((by + jy))" mousedown 1 mouseup 1
    if ! xs_poll 5000 holds "$voice" "$angle"; then
        echo "FAIL: round $round: the file lost a change (wanted sound $voice, angle $angle):"
        grep '^Device_sound=\|^Device_angle=' "$settings"
        lost=$((lost + 1))
        # Each calculator still holds its own new value and writes the next
        # one whole: the following rounds are checked as before.
    fi
done
grep -qx "; the user's note" "$settings" || {
    echo "FAIL: the user's line is gone"
    lost=$((lost + 1))
}
xs_process_alive "$first_pid" && xs_process_alive "$XS_APP_PID" || {
    echo "FAIL: a calculator exited during the test"
    lost=$((lost + 1))
}
[ "$lost" -eq 0 ] && echo "ok: $rounds rounds of two simultaneous changes, none lost"
[ "$lost" -eq 0 ]
