#!/usr/bin/env bash
# The grab on selections around its 65,535-byte limit, made by xclip: a
# selection that fits is computed; a longer one is a failed grab (the error
# text on the formula line, the display as it was), never the result of its
# first part; a selection of many megabytes is refused without the window
# reading it all.
# Usage: grab_limit.sh ORVANTA_BINARY GLYPH_DIR
# Exits 77 (skipped) when the X tools it needs are not installed.
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=tests/e2e/xsession.sh
. "$here/xsession.sh"

binary=$1
glyphs=$2

XS_TOOLS+=(xclip)
xs_skip_without_tools

failures=0
owner_pid=""
finish() {
    local status=$?
    xs_stop_pid "$owner_pid"
    xs_cleanup
    exit "$status"
}
trap finish EXIT
trap 'exit 1' INT TERM

fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}

# select_file FILE: an xclip owns PRIMARY with the file's bytes.
select_file() {
    xs_stop_pid "$owner_pid"
    xclip -quiet -selection primary -i "$1" >/dev/null 2>&1 &
    owner_pid=$!
    xs_poll 5000 primary_owned_by_xclip || fail "xclip did not take the selection"
}
primary_owned_by_xclip() { [ "$(xclip -o -selection primary 2>/dev/null | head -c 1 | wc -c)" = 1 ]; }

# The formula line's pixels, as one signature.
formula_line() {
    xs_screenshot "$XS_TMP/line.png" || return 1
    /usr/bin/convert "$XS_TMP/line.png" -crop "363x13+$((XS_WX + 33))+$((XS_WY + 118))" +repage \
        -alpha off -depth 8 -format '%#' info:
}
formula_line_is() { [ "$(formula_line)" = "$1" ]; }
formula_line_is_not() { [ "$(formula_line)" != "$1" ]; }

grab() {
    xdotool mousemove "$((XS_WX + 291))" "$((XS_WY + 48))" click 1
}

# The most memory the calculator has held at once.
peak_kb() { awk '/^VmHWM:/ {print $2}' "/proc/$XS_APP_PID/status"; }

xs_load_glyphs "$glyphs" || exit 1
xs_start_display || exit 1
xs_start_wm || exit 1
printf '[Setup]\nDevice_sound=0\n' >"$XS_TMP/system/Numbrel.ini"
xs_launch "$binary"
xs_wait_window 10000 || exit 1
xs_window_origin || exit 1
xs_wait_lcd "0." 5000 || fail "the LCD shows \"$XS_LCD_TEXT\" at the start"

# The error text's picture, from a selection with no figure at all.
banner=$(formula_line)
printf 'no figures' >"$XS_TMP/none"
select_file "$XS_TMP/none"
grab
xs_poll 5000 formula_line_is_not "$banner" || fail "an unusable selection changed nothing"
error_line=$(formula_line)

# check_refused WHAT FILE: the grab of FILE shows the error text and leaves 7.
check_refused() {
    printf '7' >"$XS_TMP/seven"
    select_file "$XS_TMP/seven"
    grab
    xs_wait_lcd "7" 5000 || fail "$1: the grab of 7 shows \"$XS_LCD_TEXT\""
    select_file "$2"
    grab
    if ! xs_poll 10000 formula_line_is "$error_line"; then
        xs_lcd_shows "7"
        fail "$1: no error text (the LCD shows \"$XS_LCD_TEXT\")"
    elif xs_lcd_shows "7"; then
        echo "ok: $1: the error text, the display unchanged"
    else
        fail "$1: the LCD changed to \"$XS_LCD_TEXT\""
    fi
}

spaces() { head -c "$1" /dev/zero | tr '\0' ' '; }

{ spaces 65530; printf '12345'; } >"$XS_TMP/fits"
select_file "$XS_TMP/fits"
grab
xs_wait_lcd "12345" 5000 && echo "ok: 65,535 bytes ending in 12345 show 12345" ||
    fail "65,535 bytes ending in 12345: the LCD shows \"$XS_LCD_TEXT\""

{ spaces 65533; printf '12345'; } >"$XS_TMP/spaces"
check_refused "65,533 spaces then 12345" "$XS_TMP/spaces"

yes '1' | head -n 65000 | tr '\n' ' ' >"$XS_TMP/ones"
check_refused "\"1 \" 65,000 times" "$XS_TMP/ones"

# 50 MB: refused as quickly, without the window holding it all.
yes '1' | head -c 50000000 >"$XS_TMP/huge"
before=$(peak_kb)
start=$(xs_now_ms)
check_refused "50 MB" "$XS_TMP/huge"
after=$(peak_kb)
echo "50 MB selection: refused within $(($(xs_now_ms) - start)) ms (with the grab of 7 before it)," \
    "peak memory ${before} KB -> ${after} KB"
[ "$((after - before))" -lt 65536 ] || fail "50 MB: peak memory grew by $((after - before)) KB"

xs_process_alive "$XS_APP_PID" || fail "the calculator exited during the test"
[ "$failures" -eq 0 ]
