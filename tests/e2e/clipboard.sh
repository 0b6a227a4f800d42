#!/usr/bin/env bash
# Copy, paste and the history in the real window on a private X server: the
# shown result reaches the X clipboard, texts another program put on the
# clipboard come back as a number or a computed formula, the results are
# kept in the history file and listed by the history panel, and the place
# the window was dragged to comes back at the next start.
# Usage: clipboard.sh ORVANTA_BINARY GLYPH_DIR ORVANTA_CLI
# Exits 77 (skipped) when the X tools it needs are not installed.
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=tests/e2e/xsession.sh
. "$here/xsession.sh"

binary=$1
glyphs=$2
cli=$3

XS_TOOLS+=(xclip)
xs_skip_without_tools

failures=0
finish() {
    local status=$?
    xs_cleanup
    exit "$status"
}
trap finish EXIT
trap 'exit 1' INT TERM

fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}

clipboard_is() { [ "$(xclip -o -selection clipboard 2>/dev/null)" = "$1" ]; }
expect_clipboard() {
    if xs_poll 5000 clipboard_is "$2"; then
        echo "ok: $1: the clipboard holds \"$2\""
    else
        fail "$1: the clipboard holds \"$(xclip -o -selection clipboard 2>/dev/null)\", expected \"$2\""
    fi
}

# Another program owns the clipboard with TEXT (xclip stays until it loses it).
offer() {
    printf '%s' "$1" | xclip -selection clipboard -i 2>/dev/null
    xs_poll 3000 clipboard_is "$1" || fail "xclip did not take the clipboard"
}

history_has() { grep -qF "$1" "$state/history" 2>/dev/null; }

start_calculator() {
    xs_launch "$binary"
    xs_wait_window 10000 && xs_window_origin && xs_wait_lcd "0." 5000 || return 1
    xdotool mousemove 0 0
    xs_focus
}

xs_load_glyphs "$glyphs" || exit 1
xs_start_display || exit 1
xs_start_wm || exit 1
# Where xs_launch's home keeps the history and the window places.
state="$XS_TMP/home/.local/state/orvanta"
printf "[Setup]\nDevice_sound=0\n" >"$XS_TMP/system/Numbrel.ini"
start_calculator || exit 1

# Copy: Ctrl+Insert puts the whole shown text on the clipboard, more than
# the 14 cells show.
xdotool key 1 slash 3 Return
xs_expect_lcd "typed 1/3 Enter" "0.333333333333"
xdotool key ctrl+Insert
expect_clipboard "Ctrl+Insert" "0.333333333333333"

# Paste: a number becomes the entry, a formula is computed, a number longer
# than typing allows is refused.
offer "12.5"
xdotool key shift+Insert
xs_expect_lcd "Shift+Insert of 12.5" "12.5"
xdotool key plus 1 Return
xs_expect_lcd "12.5 + 1 Enter" "13.5"
offer "(1+2)*3 + 30"
xdotool key shift+Insert
xs_expect_lcd "Shift+Insert of a formula" "39"
offer "123456789012345"
# Refused, so the keys after it still work on 39 (keys are handled in order).
xdotool key shift+Insert plus 1 Return
xs_expect_lcd "Shift+Insert of 15 digits, then + 1 Enter" "40"

# The menu's items do the same: 复制 and 粘贴 are the seventh and eighth
# items reached with Down while output is off.
offer "77"
xs_display_menu_item 8 || fail "the display menu did not open"
xs_expect_lcd "menu 粘贴 of 77" "77"
xs_display_menu_item 7 || fail "the display menu did not open"
expect_clipboard "menu 复制" "77"

# The history: kept in the state folder, listed by orvanta-cli and by the panel.
xs_poll 3000 history_has $'\t12.5+1\t13.5' || fail "the history file lacks 12.5+1 = 13.5"
history_has $'\t(1+2)*3+30\t39' || fail "the history file lacks the pasted formula"
listed=$(XDG_STATE_HOME="$XS_TMP/home/.local/state" "$cli" history | head -n 1)
[[ $listed == *"39+1 = 40" ]] && echo "ok: orvanta-cli history lists the newest first" ||
    fail "orvanta-cli history begins with \"$listed\""
green="#C0DCC0"
panel_shown() { xs_pixel_is 108 358 "$green"; }
xdotool mousemove 0 0
xdotool key ctrl+h
xs_poll 5000 panel_shown && echo "ok: Ctrl+H opens the history panel" ||
    fail "Ctrl+H did not open the history panel"
# A click on the third row (12.5+1 = 13.5) makes its result the entry.
xs_click 100 210
xs_expect_lcd "a click on the third row of the history" "13.5"
xdotool mousemove 0 0
xs_focus
xdotool key ctrl+h
xs_poll 5000 eval '! panel_shown' && echo "ok: Ctrl+H closes it again" ||
    fail "Ctrl+H did not close the history panel"

# The window dragged by its face comes back there at the next start.
from_x=$((XS_WX + 60)) from_y=$((XS_WY + 20))
xdotool mousemove "$from_x" "$from_y" mousedown 1 mousemove $((from_x + 40)) $((from_y + 30)) \
    mousemove $((from_x + 80)) $((from_y + 60)) mouseup 1
window_moved() { xs_window_origin && [ "$XS_WX" -ne "$before_x" ]; }
before_x=$XS_WX
xs_poll 3000 window_moved || fail "the drag did not move the window"
dragged_x=$XS_WX dragged_y=$XS_WY
xs_poll 3000 grep -q "^X=$dragged_x$" "$state/window.ini" ||
    fail "window.ini does not hold the place $dragged_x,$dragged_y"
xs_stop_app
start_calculator || fail "the calculator did not start again"
if [ "$XS_WX,$XS_WY" = "$dragged_x,$dragged_y" ]; then
    echo "ok: the window came back at $XS_WX,$XS_WY"
else
    fail "the window started at $XS_WX,$XS_WY, not where it was left ($dragged_x,$dragged_y)"
fi

[ "$failures" -eq 0 ]
