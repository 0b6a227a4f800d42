#!/usr/bin/env bash
# The calculator beside real programs on a private X server: with output on,
# the results of the equals key are typed into an xterm running `cat` and into
# a Qt editor that lie beneath it, in every output form and both ways of
# sending; a selection made in another program is grabbed and computed; the
# calculator is in front again after each.
# Usage: beneath.sh ORVANTA_BINARY GLYPH_DIR EDITOR_BINARY
# Exits 77 (skipped) when the X tools it needs are not installed.
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=tests/e2e/xsession.sh
. "$here/xsession.sh"
# shellcheck source=tests/e2e/beneath_lib.sh
. "$here/beneath_lib.sh"

binary=$1
glyphs=$2
editor=$3

XS_TOOLS+=(xterm xclip)
xs_skip_without_tools

failures=0
finish() {
    local status=$?
    bn_stop_targets
    xs_cleanup
    exit "$status"
}
trap finish EXIT
trap 'exit 1' INT TERM

failure_shot=""
fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
    if [ -z "$failure_shot" ] && xs_screenshot "$XS_TMP/failure.png"; then
        failure_shot="$PWD/e2e-beneath-failure.png"
        cp "$XS_TMP/failure.png" "$failure_shot" && echo "screenshot of the first failure: $failure_shot"
    fi
}

# expect_file WHAT FILE TEXT: FILE must come to hold exactly TEXT within 5 s.
expect_file() {
    if xs_poll 5000 bn_file_is "$2" "$3"; then
        echo "ok: $1: \"$3\" arrived"
    else
        fail "$1: the program beneath got \"$(cat "$2")\", expected \"$3\""
    fi
}

# expect_in_front WHAT: the calculator has the focus and tops the stack again.
expect_in_front() {
    if xs_poll 3000 bn_calculator_in_front; then
        echo "ok: $1: the calculator is in front again"
    else
        fail "$1: the calculator is not in front (focus $(xdotool getwindowfocus), stack top $(bn_stack_top))"
    fi
}

# session SETTINGS...: a calculator started with these settings lines, output on.
session() {
    xs_stop_app
    printf '[Setup]\nDevice_sound=0\nDevice_AutoCopyTo=1\n' >"$XS_TMP/system/Numbrel.ini"
    printf '%s\n' "$@" >>"$XS_TMP/system/Numbrel.ini"
    xs_launch "$binary"
    xs_wait_window 10000 || exit 1
    xs_window_origin || exit 1
    xs_poll 3000 bn_calculator_in_front || xs_focus || true
}

seven() { bn_click_keys c k1 kadd k2 ksum k3 kdy; }

xs_load_glyphs "$glyphs" || exit 1
xs_start_display || exit 1
xs_start_wm || exit 1

# --- Character mode into xterm: the four forms ------------------------------
out="$XS_TMP/xterm-forms.txt"
bn_start_xterm "$out" || exit 1
session
seven
expect_file "1 + 2 × 3 = in Arabic numerals" "$out" "7"
expect_in_front "after typing"
bn_choose_form 2 || { fail "the output-form menu did not open"; exit 1; }
seven
expect_file "Chinese capitals" "$out" "7柒"
bn_choose_form 3 || { fail "the output-form menu did not open"; exit 1; }
seven
expect_file "RMB in Chinese capitals" "$out" "7柒人民币柒圆整"
bn_choose_form 4 || { fail "the output-form menu did not open"; exit 1; }
seven
expect_file "RMB in Arabic numerals" "$out" "7柒人民币柒圆整￥7.00"
expect_in_front "after the RMB forms"

# --- The grab: a selection made in another real program ----------------------
bn_start_source "12 34 56" || exit 1
if bn_select_source_line && xs_poll 3000 bn_primary_is "12 34 56"; then
    xdotool mousemove 0 0
    xs_click 291 48
    if xs_wait_lcd "102" 5000; then
        echo "ok: grabbing \"12 34 56\" shows 102"
    else
        fail "grabbing \"12 34 56\": the LCD shows \"$XS_LCD_TEXT\", expected 102"
    fi
    expect_in_front "after the grab"
    # Another program's selection is not the terminal's: no Ctrl+C goes
    # into the terminal (it would stop its program) and the display keeps
    # its number, which the next digit then extends.
    printf '999' | xclip -selection primary -loops 3 >/dev/null 2>&1 &
    if xs_poll 3000 bn_primary_is 999; then
        xs_click 291 48
        xdotool key 5
        if xs_wait_lcd "1025" 5000; then
            echo "ok: another program's selection is not grabbed from the terminal"
        else
            fail "grab beside another program's selection: the LCD shows \"$XS_LCD_TEXT\", expected 1025"
        fi
        bn_source_running || fail "the grab stopped the terminal's program"
    else
        fail "xclip did not take the primary selection"
    fi
else
    fail "the second program did not select \"12 34 56\" (PRIMARY holds \"$(xclip -o -selection primary 2>/dev/null)\")"
fi
bn_stop_targets

# --- Formula prefix, space and Enter in character mode ---------------------
out="$XS_TMP/xterm-options.txt"
bn_start_xterm "$out" || exit 1
session Device_input_bds=1 Device_input_space=1 Device_input_enter=1
seven
expect_file "the formula, a space and Enter" "$out" $'1+2*3=7 \n'
bn_stop_targets

# --- Whole mode into a terminal: its own paste key ------------------------------
out="$XS_TMP/xterm-whole.txt"
bn_start_xterm "$out" || exit 1
session Device_output_type=2 Device_input_space=1 Device_input_enter=1
seven
expect_file "whole mode into xterm with space and Enter" "$out" $'7 \n'
expect_in_front "after pasting"
if xs_poll 3000 bn_clipboard_is "7"; then
    echo "ok: whole mode leaves the text on the clipboard"
else
    fail "whole mode left \"$(xclip -o -selection clipboard 2>/dev/null)\" on the clipboard"
fi
bn_stop_targets

# --- A Qt editor: whole mode with Ctrl+V, then Chinese typed ----------------------
out="$XS_TMP/editor-whole.txt"
bn_start_editor "$editor" "$out" || exit 1
session Device_output_type=2
bn_choose_form 3 || { fail "the output-form menu did not open"; exit 1; }
seven
expect_file "whole mode into a Qt editor" "$out" "人民币柒圆整"
expect_in_front "after pasting into the editor"
bn_stop_targets

out="$XS_TMP/editor-chars.txt"
bn_start_editor "$editor" "$out" || exit 1
session Device_input_bds=1
bn_choose_form 3 || { fail "the output-form menu did not open"; exit 1; }
seven
expect_file "Chinese typed into a Qt editor" "$out" "1+2*3=人民币柒圆整"
bn_stop_targets

# --- No spare keycode left: the Chinese text is pasted, the clipboard kept ------
out="$XS_TMP/xterm-no-keys.txt"
bn_start_xterm "$out" || exit 1
session
for code in $(xmodmap -pke | awk '$3 == "=" && NF == 3 { print $2 }'); do
    xmodmap -e "keycode $code = F35"
done
printf 'keep me' | xclip -selection clipboard -loops 5 >/dev/null 2>&1 &
xs_poll 3000 bn_clipboard_is "keep me" || fail "xclip did not take the clipboard"
bn_choose_form 3 || { fail "the output-form menu did not open"; exit 1; }
seven
expect_file "RMB capitals with every keycode taken" "$out" "人民币柒圆整"
if xs_poll 3000 bn_clipboard_is "keep me"; then
    echo "ok: the user's clipboard came back after the paste"
else
    fail "the clipboard holds \"$(xclip -o -selection clipboard 2>/dev/null)\" after the paste"
fi
bn_stop_targets

xs_process_alive "$XS_APP_PID" || fail "the calculator exited during the test"
[ "$failures" -eq 0 ]
