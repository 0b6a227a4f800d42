#!/usr/bin/env bash
# How fast results reach the program beneath, under Xvfb with openbox: from
# the equals key (typed Enter) to the last character of the result arriving
# in a real xterm running `cat` and in a Qt editor, for "1" and for a
# 20-character RMB wording, character by character and as a whole; then the
# grab, from the click on the hand to the result of a 6,000-figure selection
# (1,000 numbers of six figures) being shown. Every run also checks that
# every character arrived, in order: a lost or reordered one ends the script
# with an error. The events are synthesized and timed by beneath_probe.py.
# Usage: bench/beneath.sh [ORVANTA_BINARY [EDITOR_BINARY]]
#        (defaults: build/shell/orvanta, build/tests/gui/plain_editor)
# Environment: RUNS=N runs per case (default 20).
set -uo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
# shellcheck source=tests/e2e/xsession.sh
. "$root/tests/e2e/xsession.sh"
# shellcheck source=tests/e2e/beneath_lib.sh
. "$root/tests/e2e/beneath_lib.sh"

binary=${1:-$root/build/shell/orvanta}
editor=${2:-$root/build/tests/gui/plain_editor}
runs=${RUNS:-20}
probe=$root/bench/beneath_probe.py
for program in "$binary" "$editor"; do
    [ -x "$program" ] || {
        echo "beneath.sh: $program is not built (cmake --build build)" >&2
        exit 1
    }
done
XS_TOOLS+=(xterm xclip python3)
absent=$(xs_missing_tools)
[ -z "$absent" ] || {
    echo "beneath.sh: missing tools: $absent (scripts/deps test installs them)" >&2
    exit 1
}
trap 'bn_stop_targets; xs_cleanup' EXIT
trap 'exit 1' INT TERM

now_us() { echo "${EPOCHREALTIME/[.,]/}"; }

# Bytes in a file, read without starting a process.
BYTES=0
file_bytes() {
    local LC_ALL=C data=""
    [ -e "$1" ] && IFS= read -r -d '' data <"$1"
    BYTES=${#data}
}

# Prints "median max" of the numbers given (microseconds) in milliseconds.
summary() {
    printf '%s\n' "$@" | sort -n | awk '{ v[NR] = $1 } END {
        m = (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2
        printf "median %6.1f ms   max %6.1f ms", m / 1000, v[NR] / 1000 }'
}

start_calculator() {
    xs_stop_app
    printf '[Setup]\nDevice_sound=0\nDevice_AutoCopyTo=1\n%s\n' "$1" >"$XS_TMP/system/Numbrel.ini"
    xs_launch "$binary"
    xs_wait_window 10000 || exit 1
    xs_window_origin || exit 1
    xdotool mousemove 0 0
    xs_focus || exit 1
}

# measure LABEL FILE ENTRY EXPECTED: RUNS times, types ENTRY on the
# calculator, then Enter, and times the arrival of EXPECTED's last byte.
measure() {
    local label=$1 file=$2 entry=$3 expected=$4 times=() i t0 want
    local LC_ALL=C
    local size=${#expected}
    file_bytes "$file"
    local before=$BYTES
    for ((i = 1; i <= runs; i++)); do
        xs_poll 3000 xs_focused || xs_focus || exit 1
        # shellcheck disable=SC2086
        xdotool key Escape $entry
        want=$((before + i * size))
        elapsed=$("$probe" enter "$file" "$want") || elapsed=""
        file_bytes "$file"
        [ -n "$elapsed" ] && times+=("$elapsed")
        [ "$BYTES" -eq "$want" ] || {
            echo "beneath.sh: $label run $i: $BYTES bytes arrived, expected $want" >&2
            LC_ALL=C.UTF-8 cat "$file" >&2
            echo >&2
            exit 1
        }
    done
    local all="" data
    IFS= read -r -d '' data <"$file"
    for ((i = 1; i <= runs; i++)); do all+=$expected; done
    [ "${data:before}" = "$all" ] || {
        echo "beneath.sh: $label: the characters arrived changed or out of order" >&2
        exit 1
    }
    printf '%-44s %s  (%d runs, all arrived)\n' "$label" "$(summary "${times[@]}")" "$runs"
}

rmb_entry="1 2 3 4 5 6 7 period 8 9"
rmb_text="人民币壹佰贰拾叁万肆仟伍佰陆拾柒圆捌角玖分"

xs_start_display || exit 1
xs_start_wm || exit 1
echo "equals (Enter synthesized) → last character arriving in the program beneath"
for mode in 1 2; do
    [ "$mode" = 1 ] && name="characters" || name="whole"
    for target in xterm editor; do
        out="$XS_TMP/$target-$mode.txt"
        if [ "$target" = xterm ]; then bn_start_xterm "$out"; else bn_start_editor "$editor" "$out"; fi || exit 1
        start_calculator "Device_output_type=$mode"
        measure "$target, $name, \"1\"" "$out" "1" "1"
        bn_choose_form 3 || exit 1
        xs_focus || exit 1
        measure "$target, $name, 20-character RMB wording" "$out" "$rmb_entry" "$rmb_text"
        bn_stop_targets
    done
done

# The grab: the selection is owned by xclip, another program; the shown
# result reaches the clipboard (copy every shown text on) just before the
# LCD is drawn.
echo "click on the hand → result shown (6,000 figures; seen through the clipboard, polled with xclip)"
selection=$(for ((i = 0; i < 1000; i++)); do printf '123456 '; done)
start_calculator "Device_input_autoclip=1"
times=()
for ((i = 1; i <= runs; i++)); do
    xdotool key Escape
    xs_poll 3000 bn_clipboard_is "0." || exit 1
    printf '%s' "$selection" | xclip -selection primary -loops 20 >/dev/null 2>&1 &
    xs_poll 3000 bn_primary_is "$selection" || exit 1
    elapsed=$("$probe" click "$((XS_WX + 291))" "$((XS_WY + 48))" 123456000) || {
        echo "beneath.sh: the grab showed \"$(xclip -o -selection clipboard)\", expected 123456000" >&2
        exit 1
    }
    times+=("$elapsed")
    xdotool mousemove 0 0
done
printf '%-44s %s  (%d runs)\n' "grab of 6,000 figures" "$(summary "${times[@]}")" "$runs"
