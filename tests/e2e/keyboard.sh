#!/usr/bin/env bash
# The calculator worked with the keyboard alone, on a private X server with
# openbox: typed sums, the display's menu by Shift+F10 and its settings item
# by the arrow keys, Esc closing the panel, a right-button function by Tab
# and Shift+Space, a key pressed by Tab and Space, and closing the
# calculator from the menu, after which the process must end promptly.
# Usage: keyboard.sh ORVANTA_BINARY GLYPH_DIR
# Exits 77 (skipped) when the X tools it needs are not installed.
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
binary=$1
glyphs=$2
# shellcheck source=tests/e2e/xsession.sh
. "$here/xsession.sh"

xs_skip_without_tools
trap xs_cleanup EXIT
trap 'exit 1' INT TERM

failures=0
fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}
# A key in focus wears a white frame: its left column, half way down, is white.
focused_at() { xs_pixel_is "$1" "$2" "#FFFFFF"; }
# tab_to X Y: Tab until the control whose left edge is at X, Y has the focus.
tab_to() {
    local i
    for i in $(seq 80); do
        focused_at "$1" "$2" && return 0
        xdotool key Tab
    done
    return 1
}

xs_load_glyphs "$glyphs" || exit 1
xs_start_display || exit 1
xs_start_wm || exit 1
printf "[Setup]\nDevice_sound=0\n" >"$XS_TMP/system/Numbrel.ini"
xs_launch "$binary"
xs_wait_window 10000 || exit 1
xs_window_origin || exit 1
xs_focus || fail "the calculator did not get the keyboard focus"
# The mouse rests away from the face for the whole test.
xdotool mousemove 0 0

xdotool key 1 plus 2 Return
xs_expect_lcd "typed 1 + 2 Enter" "3"

# Shift+F10 opens the display's menu with its first item lit; four Downs
# pass over the separators and the output forms (disabled while output is
# off) to 参数设置.
money_green="#C0DCC0"
panel_shown() { xs_pixel_is 49 47 "$money_green"; }
panel_hidden() { xs_pixel_is_not 49 47 "$money_green"; }
XS_WINDOWS_BEFORE=$(xs_visible_windows | wc -l)
xdotool key shift+F10
if xs_poll 3000 xs_menu_shown; then
    echo "ok: Shift+F10 opens the display's menu"
    xdotool key Down Down Down Down Return
    xs_poll 5000 panel_shown && echo "ok: the arrow keys and Enter open the settings panel" ||
        fail "Down x4 and Enter did not open the settings panel"
    xdotool key Escape
    xs_poll 5000 panel_hidden && echo "ok: Esc closes the settings panel" ||
        fail "Esc did not close the settings panel"
    xs_expect_lcd "Esc that closed the panel" "3"
else
    fail "Shift+F10 did not open the display's menu"
fi

# The square key's right button, the square root, by Tab and Shift+Space.
xdotool key Escape 8 1
tab_to 15 356 || fail "Tab never reached the square key"
xdotool key shift+space
xs_expect_lcd "81, Tab to the square key, Shift+Space" "9"
# The 5 key by Tab and Space; Enter stays the equals key.
tab_to 206 236 || fail "Tab never reached the 5 key"
xdotool key space
xs_expect_lcd "Tab to the 5 key, Space" "95"
xdotool key plus 5 Return
xs_expect_lcd "then + 5 Enter with a key in focus" "100"

# 关闭计算器 is the menu's last item: Up from the first wraps to it. The
# process ends promptly after the window goes.
XS_WINDOWS_BEFORE=$(xs_visible_windows | wc -l)
xdotool key Menu
xs_poll 3000 xs_menu_shown || fail "the Menu key did not open the display's menu"
closed_at=$(xs_now_ms)
xdotool key Up Return
if xs_poll 3000 eval "! kill -0 $XS_APP_PID 2>/dev/null"; then
    echo "ok: the process ended $(($(xs_now_ms) - closed_at)) ms after 关闭计算器"
    XS_APP_PID=""
else
    fail "the process still runs 3 s after 关闭计算器"
fi

[ "$failures" -eq 0 ] || exit 1
echo "all keyboard checks passed"
