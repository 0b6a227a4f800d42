#!/usr/bin/env bash
# Start-up time of the desktop calculator, from launch to its main window
# being mapped and viewable, and its peak resident memory, under Xvfb with
# openbox. One warm-up run per program (not counted), then RUNS rounds
# (default 10), each a first start with an empty settings folder. Several
# programs are measured in the same rounds, one after the other, so a busy
# machine weighs on all alike; the ratios to the last program are printed.
# Usage: bench/startup.sh [PROGRAM...]      (default: build/shell/orvanta)
#   bench/startup.sh build/shell/orvanta galculator
# A program whose name is not orvanta's is found by its own window title
# (galculator: `scripts/deps bench` installs it).
# Environment: RUNS=N; ORVANTA_SETTINGS="Device_sound=0" and the like to
# start with those settings instead of none.
set -uo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
# shellcheck source=tests/e2e/xsession.sh
. "$root/tests/e2e/xsession.sh"

[ $# -gt 0 ] || set -- "$root/build/shell/orvanta"
programs=()
for program in "$@"; do
    path=$(command -v "$program") || {
        echo "startup.sh: no program $program (cmake --build build --target orvanta;" \
            "scripts/deps bench for galculator)" >&2
        exit 1
    }
    programs+=("$path")
done
runs=${RUNS:-10}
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

# The window title a program's main window has.
title_of() {
    case $(basename "$1") in
    orvanta*) echo '^Orvanta$' ;;
    *) echo "^$(basename "$1")\$" ;;
    esac
}

program_window() {
    xdotool search --all --onlyvisible --pid "$XS_APP_PID" --name "$1" >/dev/null 2>&1
}

# one_start PROGRAM: prints "MAP_MS PEAK_KB"; the window is polled without pause.
one_start() {
    rm -rf "$XS_TMP/system" && mkdir -p "$XS_TMP/system"
    [ -z "${ORVANTA_SETTINGS:-}" ] || printf '[Setup]\n%s\n' "$ORVANTA_SETTINGS" | tr ' ' '\n' \
        >"$XS_TMP/system/Numbrel.ini"
    local start end deadline title
    title=$(title_of "$1")
    start=$(now_us)
    xs_launch "$1"
    deadline=$((start + 10000000))
    until program_window "$title"; do
        if ! xs_process_alive "$XS_APP_PID" || [ "$(now_us)" -ge "$deadline" ]; then
            echo "startup.sh: no window of $1 within 10 s" >&2
            return 1
        fi
    done
    end=$(now_us)
    local peak
    peak=$(settled_peak_rss_kb)
    xs_stop_app
    echo "$(((end - start + 500) / 1000)) $peak"
}

median() {
    local sorted count
    mapfile -t sorted < <(printf '%s\n' "$@" | sort -n)
    count=${#sorted[@]}
    if [ $((count % 2)) -eq 1 ]; then
        echo "${sorted[$((count / 2))]}"
    else
        echo $(((sorted[count / 2 - 1] + sorted[count / 2] + 1) / 2))
    fi
}

xs_start_display || exit 1
xs_start_wm || exit 1

for program in "${programs[@]}"; do
    result=$(one_start "$program") || exit 1
    read -r warm_ms warm_kb <<<"$result"
    echo "warm-up $(basename "$program"): mapped after $warm_ms ms, peak RSS $(mb "$warm_kb") MB (not counted)"
done

declare -A times peaks
for run in $(seq "$runs"); do
    for i in "${!programs[@]}"; do
        result=$(one_start "${programs[$i]}") || exit 1
        read -r ms kb <<<"$result"
        printf 'run %2d %-12s mapped after %4d ms, peak RSS %5s MB\n' "$run" \
            "$(basename "${programs[$i]}"):" "$ms" "$(mb "$kb")"
        times[$i]="${times[$i]:-} $ms"
        peaks[$i]="${peaks[$i]:-} $kb"
    done
done

last=$((${#programs[@]} - 1))
read -ra last_times <<<"${times[$last]}"
read -ra last_peaks <<<"${peaks[$last]}"
last_median=$(median "${last_times[@]}")
last_peak=$(printf '%s\n' "${last_peaks[@]}" | sort -n | tail -n 1)
for i in "${!programs[@]}"; do
    read -ra t <<<"${times[$i]}"
    read -ra p <<<"${peaks[$i]}"
    med=$(median "${t[@]}")
    peak_kb=$(printf '%s\n' "${p[@]}" | sort -n | tail -n 1)
    min=$(printf '%s\n' "${t[@]}" | sort -n | head -n 1)
    max=$(printf '%s\n' "${t[@]}" | sort -n | tail -n 1)
    line="$(basename "${programs[$i]}") (${programs[$i]}): start-up to mapped window over ${#t[@]} runs:"
    line+=" median $med ms, min $min ms, max $max ms; peak RSS $(mb "$peak_kb") MB (largest)"
    if [ "$i" -ne "$last" ]; then
        line+=$(awk -v a="$med" -v b="$last_median" -v c="$peak_kb" -v d="$last_peak" \
            'BEGIN { printf "; vs %s: time x%.2f, memory x%.2f", "'"$(basename "${programs[$last]}")"'", a / b, c / d }')
    fi
    echo "$line"
done
echo "(windows polled with xdotool, a few ms per poll)"
