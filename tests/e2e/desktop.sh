#!/usr/bin/env bash
# The desktop calculator end to end on a real X server: mouse clicks on the
# pictured keys and typed keys must reach the engine and come back as the
# right glyphs in the right LCD cells.
# Usage: desktop.sh ORVANTA_BINARY GLYPH_DIR
# Exits 77 (skipped) when the X tools it needs are not installed.
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=tests/e2e/xsession.sh
. "$here/xsession.sh"

binary=$1
glyphs=$2

xs_skip_without_tools

failures=0
failure_shot=""
finish() {
    local status=$?
    [ "$failures" -gt 0 ] && [ -n "$failure_shot" ] && echo "screenshot of the first failure: $failure_shot"
    xs_cleanup
    exit "$status"
}
trap finish EXIT
trap 'exit 1' INT TERM

fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
    if [ -z "$failure_shot" ] && [ -f "$XS_TMP/screen.png" ]; then
        failure_shot="$PWD/e2e-desktop-failure.png"
        cp "$XS_TMP/screen.png" "$failure_shot"
    fi
}

# xs_expect_lcd WHAT TEXT: the LCD must come to show TEXT within 5 s.
# The centres of the pictured keys, in window coordinates.
declare -A key_centre=(
    [k1]="184 275" [k2]="227 275" [k3]="270 275" [kadd]="313 315" [ksum]="313 236"
    [kdy]="356 295" [c]="397 157")
click_keys() {
    local key
    for key in "$@"; do
        # shellcheck disable=SC2086
        xs_click ${key_centre[$key]}
    done
}

start=$(xs_now_ms)
xs_load_glyphs "$glyphs" || exit 1
xs_start_display || exit 1
xs_start_wm || exit 1
# Voice off: with voice on, the equals key reads its result out for a second
# or more while handling the keys that arrive meanwhile, so what keys typed
# right after it do would depend on timing.
printf "[Setup]\nDevice_sound=0\n" >"$XS_TMP/system/Numbrel.ini"
xs_launch "$binary"
xs_wait_window 10000 || exit 1
xs_window_origin || exit 1
echo "window $XS_WID at $XS_WX,$XS_WY, mapped $(($(xs_now_ms) - start)) ms after the test began"

xs_expect_lcd "start-up" "0."
# Start-up writes the missing output setting and creates the banner file.
grep -q "^Device_AutoCopyTo=0" "$XS_TMP/system/Numbrel.ini" ||
    fail "start-up did not write Device_AutoCopyTo to Numbrel.ini in ORVANTA_SYSTEM_DIR"
[ -s "$XS_TMP/system/Brelnum.ini" ] || fail "start-up did not create Brelnum.ini in ORVANTA_SYSTEM_DIR"

# Multiplication goes before addition: 1 + 2 × 3 = 7.
click_keys k1 kadd k2 ksum k3
xs_expect_lcd "clicks 1 + 2 × 3" "3"
click_keys kdy
xs_expect_lcd "clicks 1 + 2 × 3 =" "7"
click_keys c
xs_expect_lcd "click on the clear key" "0."
# Park the pointer away from the keys, so no hint window can cover the LCD.
xdotool mousemove 0 0

xs_focus || fail "the calculator did not get the keyboard focus"
xdotool key 9
xs_expect_lcd "typed 9" "9"
xdotool key Escape
xs_expect_lcd "typed Esc" "0."
xdotool key 1 2 period 5 plus 3 Return
xs_expect_lcd "typed 12.5+3 Enter" "15.5"
# Backspace drops the 6; the keypad's minus subtracts and its Enter evaluates.
xdotool key 4 5 6 BackSpace KP_Subtract 5 0 KP_Enter
xs_expect_lcd "typed 456 Backspace - 50 keypad-Enter" "-5"
xdotool key 1 2 3 4 5 6 7 8 9 0 1 2 3 4
xs_expect_lcd "typed 14 digits" "12345678901234"
# A typed "*" (Shift+8) multiplies and "/" divides, as the keypad's keys do.
xdotool key Escape 3 asterisk 4 Return
xs_expect_lcd "typed 3*4 Enter" "12"
xdotool key 8 slash 2 Return
xs_expect_lcd "typed 8/2 Enter" "4"
# A result whose digits do not fit keeps its size in exponent form.
xdotool key 1 2 3 4 5 6 7 8 asterisk 8 7 6 5 4 3 2 1 Return
xs_expect_lcd "typed 12345678*87654321 Enter" "1.082152022E15"

# The panels over the face, one pass through each. The display menu's
# formula item is this many presses of Down from the menu's top.
XS_MENU_DOWNS_FORMULA=3
# Constants: the right button on pi opens the grid; a value cell enters its
# value; the mouse leaving the grid hides it.
xdotool key Escape
xdotool mousemove "$((XS_WX + 141))" "$((XS_WY + 357))" click 3
xs_wait_pixel 380 300 "#FFFFE1" 3000 || fail "the right button on pi did not open the constants grid"
# Row 4 (the speed of light), value column.
xs_click 240 178
xs_expect_lcd "constants grid row 4" "299792458"
xdotool mousemove "$((XS_WX + 200))" "$((XS_WY + 420))"
xs_poll 3000 xs_pixel_is_not 380 300 "#FFFFE1" || fail "the constants grid stayed open after the mouse left it"

# Formula panel: opened from the display's menu with the clipboard's text
# pasted in; Enter computes; typed keys stay in its field; its close button
# gives the keyboard back.
printf '2(3+4)' | xclip -selection clipboard -i 2>/dev/null
xs_display_menu_item "$XS_MENU_DOWNS_FORMULA" || fail "the display menu did not open"
xs_wait_pixel 208 269 "#C0DCC0" 3000 || fail "the formula panel did not open"
xdotool key Return
xs_expect_lcd "formula panel 2(3+4) Enter" "14"
# The field's text stays selected, so a typed "2^3" replaces it and Enter
# gives 8; had the keys reached the calculator, "^" would be its 6 key
# (Shift+6) and the display would show 263.
xdotool key 2 asciicircum 3 Return
xs_expect_lcd "typed 2^3 into the formula panel, then Enter" "8"
xs_click 371 361
xs_poll 3000 xs_pixel_is_not 208 269 "#C0DCC0" || fail "the formula panel did not close"
xdotool key Escape
xs_expect_lcd "Esc after closing the formula panel" "0."

# Income-tax panel: the salary typed into its field, computed, closed.
face_there=$(xs_pixel 316 238)
xs_display_menu_item "$((XS_MENU_DOWNS_FORMULA + 1))" || fail "the display menu did not open"
xs_poll 3000 xs_pixel_is_not 316 238 "$face_there" || fail "the income-tax panel did not open"
xdotool key 5 0 0 0
xs_click 205 210
grep -q "^Device_gs1600=1600" "$XS_TMP/system/Numbrel.ini" || fail "the tax base was not stored"
xs_click 205 282
# Handled in order after the 5000: had those digits reached the calculator,
# this 7 would join them.
xdotool key 7
xs_expect_lcd "typed 7 after 5000 into the tax panel and closing it" "7"

# The settings panel: opened from the display's menu, an option of each kind
# set with the mouse, closed with its button. The options act at once and
# come back after a restart.
money_green="#C0DCC0"
panel_shown() { xs_pixel_is 49 47 "$money_green"; }
panel_hidden() { xs_pixel_is_not 49 47 "$money_green"; }
settings_file="$XS_TMP/system/Numbrel.ini"
setting_is() { grep -qx "$1" "$settings_file"; }
xdotool key Escape
if xs_display_menu_item "$((XS_MENU_DOWNS_FORMULA + 2))"; then
    if xs_poll 5000 panel_shown; then
        echo "ok: the menu opens the settings panel"
        xs_click 77 125        # 显示千位分隔符
        xs_click 221 298       # 整体输出
        for _ in 1 2 3; do     # precision -1 → 2 with the spinner's up arrow
            xs_click 247 92
        done
        xs_poll 5000 setting_is "Device_point=2" || fail "the spinner did not store Device_point=2"
        setting_is "Device_1000=1" || fail "the separators box did not store Device_1000=1"
        setting_is "Device_output_type=2" || fail "the output option did not store Device_output_type=2"
        xs_click 218 393       # 确 定
        xs_poll 5000 panel_hidden && echo "ok: its button closes the panel" ||
            fail "the settings panel did not close with its button"
    else
        fail "the settings item did not open the panel"
    fi
else
    fail "a right press on the display did not open its menu"
fi
xdotool mousemove 0 0
xs_focus || fail "the calculator did not get the keyboard focus back"
xdotool key 1 2 3 4 period 5 6 7 Return
xs_expect_lcd "typed 1234.567 Enter with two places and separators" "1,234.57"
xs_stop_app
xs_launch "$binary"
if xs_wait_window 10000 && xs_window_origin; then
    xs_focus || fail "the restarted calculator did not get the keyboard focus"
    xdotool key 9 8 7 6 period 5 4 3 Return
    xs_expect_lcd "after a restart, typed 9876.543 Enter" "9,876.54"
else
    fail "the calculator did not start again"
fi

xs_process_alive "$XS_APP_PID" || fail "the calculator exited during the test"
echo "took $(($(xs_now_ms) - start)) ms"
[ "$failures" -eq 0 ]
