#!/usr/bin/env bash
# Start-up time of the desktop calculator, from launch to its main window
# being mapped and viewable, and its peak resident memory, under Xvfb with
# openbox. One warm-up run (not counted), then RUNS runs (default 10), each a
# first start with an empty settings folder.
# Usage: bench/startup.sh [ORVANTA_BINARY]      (default: build/shell/orvanta)
# Environment: RUNS=N; ORVANTA_SETTINGS="Device_sound=0" and the like to
# start with those settings instead of none.
set -uo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
# shellcheck source=tests/e2e/xsession.sh
. "$root/tests/e2e/xsession.sh"

binary=${1:-$root/build/shell/orvanta}
runs=${RUNS:-10}
[ -x "$binary" ] || {
    echo "startup.sh: no calculator at $binary (cmake --build build --target orvanta)" >&2
    exit 1
}
absent=$(xs_missing_tools)
[ -z "$absent" ] || {
    echo "startup.sh: missing tools: $absent (scripts/deps test installs them)" >&2
    exit 1
}
trap xs_cleanup EXIT
trap 'exit 1' INT TERM

now_us() { echo "${EPOCHREALTIME/[.,]/}"; }

mb() { awk -v kb="$1" 'BEGIN { printf "%.1f", kb / 1024 }'; }

peak_rss_kb() { awk '/^VmHWM:/ { print $2 }' "/proc/$1/status" 2>/dev/null; }

# The peak only grows; once the window is up it settles after the first
# paints. Read it when three reads 50 ms apart agree (at most 2 s).
settled_peak_rss_kb() {
    local last="" same=0 current i
    for i in $(seq 40); do
        current=$(peak_rss_kb "$XS_APP_PID")
        if [ -n "$current" ] && [ "$current" = "$last" ]; then
            same=$((same + 1))
            [ "$same" -ge 2 ] && break
        else
            same=0
        fi
        last=$current
        sleep 0.05
    done
    echo "$last"
}

# One start: prints "MAP_MS PEAK_KB"; the window is polled without pause.
one_start() {
    rm -rf "$XS_TMP/system" && mkdir -p "$XS_TMP/system"
    [ -z "${ORVANTA_SETTINGS:-}" ] || printf '[Setup]\n%s\n' "$ORVANTA_SETTINGS" | tr ' ' '\n' \
        >"$XS_TMP/system/Numbrel.ini"
    local start end deadline
    start=$(now_us)
    xs_launch "$binary"
    deadline=$((start + 10000000))
    until xs_find_window; do
        if ! xs_process_alive "$XS_APP_PID" || [ "$(now_us)" -ge "$deadline" ]; then
            echo "startup.sh: no window within 10 s" >&2
            return 1
        fi
    done
    end=$(now_us)
    local peak
    peak=$(settled_peak_rss_kb)
    xs_stop_app
    echo "$(((end - start + 500) / 1000)) $peak"
}

xs_start_display || exit 1
xs_start_wm || exit 1

result=$(one_start) || exit 1
read -r warm_ms warm_kb <<<"$result"
echo "warm-up: mapped after $warm_ms ms, peak RSS $((warm_kb / 1024)) MB (not counted)"

times=()
peaks=()
for run in $(seq "$runs"); do
    result=$(one_start) || exit 1
    read -r ms kb <<<"$result"
    printf 'run %2d: mapped after %4d ms, peak RSS %5s MB\n' "$run" "$ms" "$(mb "$kb")"
    times+=("$ms")
    peaks+=("$kb")
done

mapfile -t sorted < <(printf '%s\n' "${times[@]}" | sort -n)
count=${#sorted[@]}
if [ $((count % 2)) -eq 1 ]; then
    median=${sorted[$((count / 2))]}
else
    median=$(((sorted[count / 2 - 1] + sorted[count / 2] + 1) / 2))
fi
peak_kb=$(printf '%s\n' "${peaks[@]}" | sort -n | tail -n 1)
echo "start-up to mapped window over $count runs: median $median ms, min ${sorted[0]} ms," \
    "max ${sorted[$((count - 1))]} ms (polled with xdotool, a few ms per poll)"
printf 'peak RSS: %s MB (largest of the runs)\n' "$(mb "$peak_kb")"
