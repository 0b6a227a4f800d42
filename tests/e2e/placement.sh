#!/usr/bin/env bash
# Windows inside a small scaled screen: at QT_SCALE_FACTOR=2 on a 1600x1000
# screen (800x500 in layout pixels, less than the face's design place needs)
# the face, the unit table its key opens and the help window F1 opens all
# lie inside the screen.
# Usage: placement.sh ORVANTA_BINARY
# Exits 77 (skipped) when the X tools it needs are not installed.
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
binary=$1
export XS_SCALE=2 XS_SCREEN=1600x1000x24
# shellcheck source=tests/e2e/xsession.sh
. "$here/xsession.sh"

xs_skip_without_tools
trap xs_cleanup EXIT
trap 'exit 1' INT TERM

screen_w=1600
screen_h=1000
failures=0
fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}

# geometry WID: "X Y W H" of the window's client area on the screen.
geometry() {
    xwininfo -id "$1" | awk '/Absolute upper-left X/ { x = $NF } /Absolute upper-left Y/ { y = $NF }
        /^ *Width:/ { w = $2 } /^ *Height:/ { h = $2 } END { print x, y, w, h }'
}
# inside WHAT X Y W H [LOWEST]: the rectangle lies on the screen down to
# LOWEST (default: its bottom).
inside() {
    local what=$1 x=$2 y=$3 w=$4 h=$5 lowest=${6:-$(($3 + $5))}
    if [ "$x" -ge 0 ] && [ "$y" -ge 0 ] && [ $((x + w)) -le "$screen_w" ] &&
        [ "$lowest" -le "$screen_h" ]; then
        echo "ok: $what at $x,$y (${w}x$h) lies inside the ${screen_w}x$screen_h screen"
    else
        fail "$what at $x,$y (${w}x$h) leaves the ${screen_w}x$screen_h screen"
    fi
}
# The newest visible window of the calculator other than those given, at
# least 300 device pixels tall: a key's hint, which comes and goes while
# the pointer rests on a key, is no such window.
other_window() {
    local id h
    for id in $(xs_visible_windows); do
        case " $* " in *" $id "*) continue ;; esac
        h=$(xwininfo -id "$id" 2>/dev/null | sed -n 's/^ *Height: *\([0-9]*\)$/\1/p')
        [ -n "$h" ] && [ "$h" -ge 300 ] && echo "$id"
    done | tail -n 1
}

xs_start_display || exit 1
xs_start_wm || exit 1
printf "[Setup]\nDevice_sound=0\n" >"$XS_TMP/system/Numbrel.ini"
export QT_SCALE_FACTOR=2
xs_launch "$binary"
xs_wait_window 10000 || exit 1
xs_window_origin || exit 1

# The face is 432x439 layout pixels of the 520x539 window.
read -r x y w h <<<"$(geometry "$XS_WID")"
inside "the face" "$x" "$y" $((432 * 2)) $((439 * 2))

# The unit table, opened by its key at the face's lower edge.
xs_click 248 394
table=""
find_table() { table=$(other_window "$XS_WID"); [ -n "$table" ]; }
if xs_poll 5000 find_table; then
    read -r x y w h <<<"$(geometry "$table")"
    inside "the unit table" "$x" "$y" "$w" "$h"
else
    fail "the unit key did not open the unit table"
fi
xs_click 248 394

# The help window, by F1, with its frame's caption above it.
xs_focus || fail "the calculator did not get the keyboard focus"
xdotool key F1
help=""
find_help() { help=$(other_window "$XS_WID" "$table"); [ -n "$help" ]; }
if xs_poll 5000 find_help; then
    # The window manager frames and may move it once after it maps.
    help_inside() {
        read -r x y w h <<<"$(geometry "$help")"
        [ "$x" -ge 0 ] && [ "$y" -ge 0 ] && [ $((x + w)) -le "$screen_w" ] &&
            [ $((y + h)) -le "$screen_h" ]
    }
    xs_poll 3000 help_inside
    read -r x y w h <<<"$(geometry "$help")"
    inside "the help window" "$x" "$y" "$w" "$h"
else
    fail "F1 did not open the help window"
fi

[ "$failures" -eq 0 ] || exit 1
echo "all windows lie inside the scaled screen"
