#!/usr/bin/env bash
# The calculator typing into LibreOffice, on both of its X11 back ends (the
# plain X11 one and GTK3), as users who keep their accounts there do: with
# "Enter after the text" on, each result lands in a cell and moves the
# cursor down; the cells are read back through UNO. The main Enter key held
# as a person holds it, repeated digits, RMB capitals in fresh calculator
# sessions, a failed division that must send nothing, the grab of a cell;
# results with a letter, digits and Chinese characters while Pinyin is on
# in Calc (both back ends), Writer and Mousepad, and the same without an
# input method; a terminal behind the input method.
# Usage: office.sh ORVANTA_BINARY GLYPH_DIR PICTURE_DIR
# Exits 77 (skipped) when LibreOffice or the X tools are not installed.
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=tests/e2e/xsession.sh
. "$here/xsession.sh"
# shellcheck source=tests/e2e/beneath_lib.sh
. "$here/beneath_lib.sh"
# shellcheck source=tests/e2e/office_lib.sh
. "$here/office_lib.sh"
# shellcheck source=tests/e2e/mousepad_lib.sh
. "$here/mousepad_lib.sh"

binary=$1
glyphs=$2
pictures=$3

XS_TOOLS+=(xclip)
absent="$(xs_missing_tools) $(of_missing_tools) $(of_im_tools_missing) $(mp_missing_tools)"
if [ -n "${absent// /}" ]; then
    echo "SKIP: missing tools: $absent (scripts/deps office installs them)"
    exit 77
fi

failures=0
finish() {
    local status=$?
    xs_stop_app
    of_stop
    mp_stop
    bn_stop_targets
    of_stop_input_method
    of_stop_bus
    xs_cleanup
    exit "$status"
}
trap finish EXIT
trap 'exit 1' INT TERM

fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
    [ -n "${XS_TMP:-}" ] && xs_screenshot "$XS_TMP/failure.png" &&
        cp "$XS_TMP/failure.png" "$PWD/e2e-office-failure-$failures.png" 2>/dev/null
}

# expect_cell WHAT CELL TEXT: the cell comes to show TEXT. LibreOffice on a
# busy machine may take seconds to take keys in.
expect_cell() {
    if xs_poll 15000 of_cell_is "$2" "$3"; then
        echo "ok: $1: $2 shows \"$3\" ($(since_equals))"
    else
        fail "$1: $2 shows \"$(of_cell "$2")\", expected \"$3\""
    fi
}

# session SETTINGS...: a calculator with output on and Enter after each text.
session() {
    xs_stop_app
    printf '[Setup]\nDevice_sound=0\nDevice_AutoCopyTo=1\nDevice_input_enter=1\n' \
        >"$XS_TMP/system/Numbrel.ini"
    printf '%s\n' "$@" >>"$XS_TMP/system/Numbrel.ini"
    KEYS_AT_START=$(xmodmap -pke)
    xs_launch "$binary"
    xs_wait_window 20000 || exit 1
    xs_window_origin || exit 1
    # In front, with the office program next below it, and drawn.
    xs_poll 5000 bn_calculator_in_front || xs_focus || exit 1
    xs_wait_lcd "0." 10000 || exit 1
}

# keys KEY...: keys typed on the calculator (xdotool names), each once the
# calculator has the keyboard: a key typed while the office program still
# holds the focus would land in its cell.
keys() {
    local key
    for key in "$@"; do
        xs_poll 5000 xs_focused || xs_focus || return 1
        xdotool key "$key"
        [ "$key" = Return ] && EQUALS_AT=$(xs_now_ms)
    done
    return 0
}

# The time since the last equals key, as the checks report it: an upper
# bound of the delivery time, the reading back included.
EQUALS_AT=0
since_equals() { echo "$(($(xs_now_ms) - EQUALS_AT)) ms after the equals key"; }

# The equals key as a person presses it: the main Enter held 120 ms.
held_enter() {
    xs_poll 5000 xs_focused || xs_focus || return 1
    xdotool keydown Return sleep 0.12 keyup Return
    EQUALS_AT=$(xs_now_ms)
}

# The pictured "=" key shows its released face again.
equals_key_released() {
    xs_screenshot "$XS_TMP/face.png" || return 1
    /usr/bin/convert "$XS_TMP/face.png" -crop "42x77+$((XS_WX + 335))+$((XS_WY + 257))" +repage \
        -alpha off -depth 8 "$XS_TMP/kdy-screen.ppm" &&
        [ "$(/usr/bin/compare -metric AE "$XS_TMP/kdy-screen.ppm" "$XS_TMP/kdy-face.ppm" null: 2>&1)" = 0 ]
}

# A clean exit gives every borrowed keycode its empty mapping back: the
# keyboard map is the one the calculator found at its start.
keys_as_found() { [ "$(xmodmap -pke)" = "$KEYS_AT_START" ]; }

close_calculator() {
    # Once a key clears the display the send is over and the calculator idle.
    keys Escape && xs_wait_lcd "0." 5000 || return 1
    # As the window manager's close button does.
    /usr/bin/python3 "$here/wm_close.py" "$XS_WID"
    xs_poll 10000 eval '! xs_process_alive "$XS_APP_PID"'
}

rmb_12345678="人民币壹仟贰佰叁拾肆万伍仟陆佰柒拾捌圆整"

cells_case() {
    local plugin=$1
    of_start "$plugin" calc || { fail "$plugin: LibreOffice Calc did not start"; return; }
    session
    # A1, A2: two sums of 7 with the main Enter held; each its own cell.
    keys 3 KP_Add 4 && held_enter
    expect_cell "$plugin: Enter held 120 ms" A1 7
    keys 3 KP_Add 4 && held_enter
    expect_cell "$plugin: Enter held again" A2 7
    if xs_poll 5000 equals_key_released; then
        echo "ok: $plugin: the \"=\" key shows its released face"
    else
        fail "$plugin: the \"=\" key stays drawn pressed"
    fi
    # A3..A5: repeated digits keep every repeat.
    keys Escape 1 0 0 0 0 0 0 Return
    expect_cell "$plugin: 1000000" A3 1000000
    keys Escape 3 3 5 5 Return
    expect_cell "$plugin: 3355" A4 3355
    # A failed division sends nothing: the next result takes A5.
    keys Escape 1 KP_Divide 0 Return
    keys Escape 1 1 KP_Add 0 Return
    expect_cell "$plugin: 1 ÷ 0 = sent nothing, 11 follows" A5 11
    bn_choose_form 4 || fail "$plugin: the output-form menu did not open"
    keys Escape 1 0 0 Return
    expect_cell "$plugin: ￥100.00" A6 "￥100.00"
    # RMB capitals in fresh sessions: each calculator maps the characters anew.
    local run cell
    for run in 1 2 3; do
        cell="A$((6 + run))"
        bn_choose_form 3 || fail "$plugin: the output-form menu did not open"
        keys Escape 1 2 3 4 5 6 7 8 Return
        expect_cell "$plugin: 12345678 in RMB capitals, session $run" "$cell" "$rmb_12345678"
        if ! close_calculator; then
            fail "$plugin: the calculator did not close when asked to"
        elif xs_poll 5000 keys_as_found; then
            echo "ok: $plugin: the calculator's exit gave its borrowed keys back"
        else
            fail "$plugin: keys left changed after the calculator's exit: $(diff <(echo "$KEYS_AT_START") <(xmodmap -pke) | grep '^>' | tr '\n' ' ')"
        fi
        session
    done
    grab_case "$plugin"
    xs_stop_app
    of_stop
}

# The hand grabs what the cell beneath holds, not an old selection nor
# another program's: the clipboard the user had comes back.
grab_case() {
    local plugin=$1
    "${OF_UNO[@]}" "$OF_PIPE" put C1 12 && "${OF_UNO[@]}" "$OF_PIPE" put D1 34 &&
        "${OF_UNO[@]}" "$OF_PIPE" put E1 56 && "${OF_UNO[@]}" "$OF_PIPE" put C3 88 &&
        "${OF_UNO[@]}" "$OF_PIPE" select C1:E1 || { fail "$plugin: UNO refused the cells"; return; }
    grab "$plugin: selection 12 34 56" 102
    "${OF_UNO[@]}" "$OF_PIPE" select C3
    grab "$plugin: the single cell 88 after the old selection" 88
    printf 'keep me' | xclip -selection clipboard -loops 3 >/dev/null 2>&1 &
    xs_poll 3000 bn_clipboard_is "keep me"
    printf '999' | xclip -selection primary -loops 3 >/dev/null 2>&1 &
    xs_poll 3000 bn_primary_is 999
    grab "$plugin: the cell 88 with another program's PRIMARY" 88
    if xs_poll 3000 bn_clipboard_is "keep me"; then
        echo "ok: $plugin: the grab put the user's clipboard back"
    else
        fail "$plugin: the clipboard holds \"$(xclip -o -selection clipboard 2>/dev/null)\" after the grab"
    fi
}

# grab WHAT RESULT: the LCD shows RESULT after a click on the hand.
grab() {
    keys Escape
    xs_wait_lcd "0." 5000
    xdotool mousemove 0 0
    xs_click 291 48
    if xs_wait_lcd "$2" 10000; then
        echo "ok: $1: the grab shows $2"
    else
        fail "$1: the LCD shows \"$XS_LCD_TEXT\", expected $2"
    fi
}

# use_input_method IM: for IM pinyin, fcitx5 with Pinyin on from the start
# and IM_ENV set to what makes programs use it; for IM plain, no input
# method. Either way a session bus of the test's own.
IM_ENV=()
use_input_method() {
    IM_ENV=()
    if [ "$1" = pinyin ]; then
        of_start_input_method || return 1
        IM_ENV=(GTK_IM_MODULE=fcitx QT_IM_MODULE=fcitx XMODIFIERS=@im=fcitx)
    else
        of_start_bus
    fi
}

end_input_method() {
    of_stop_input_method
    of_stop_bus
}

# pinyin_on_in_office NAME: the LibreOffice window NAME (Calc, Writer) has
# the keyboard and Pinyin is on there.
pinyin_on_in_office() {
    of_pinyin_on_in "$(xdotool search --onlyvisible --name "LibreOffice $1\$" 2>/dev/null | tail -n 1)"
}

pinyin_on_in_mousepad() { of_pinyin_on_in "$(mp_window)"; }

# 2 to the power 70, which the calculator shows in exponent form.
two_to_the_70() {
    keys Escape 2
    xs_click 103 356
    keys 7 0 Return
}

# A result in exponent form with Pinyin on in Calc: pasted, the user's
# clipboard put back; digits typed through Pinyin.
pinyin_case() {
    local plugin=$1
    use_input_method pinyin || { fail "fcitx5 did not start"; return; }
    of_start "$plugin" calc "${IM_ENV[@]}" || { fail "$plugin: LibreOffice Calc did not start"; return; }
    # Pinyin on in Calc, as its user has it: Calc has the keyboard before
    # the calculator starts.
    xs_poll 30000 pinyin_on_in_office Calc || fail "$plugin: Pinyin did not come on in Calc"
    session
    printf 'keep me' | xclip -selection clipboard -loops 3 >/dev/null 2>&1 &
    xs_poll 3000 bn_clipboard_is "keep me"
    two_to_the_70
    if xs_poll 15000 of_value_is A1 1.18059162071741e+21; then
        echo "ok: $plugin: 2^70 with Pinyin on arrived as 1.18059162071741E21 ($(since_equals))"
    else
        fail "$plugin: 2^70 with Pinyin on: A1 holds \"$(of_cell A1)\""
    fi
    keys Escape 1 2 3 4 5 6 7 8 Return
    expect_cell "$plugin: 12345678 with Pinyin on" A2 12345678
    bn_choose_form 3 || fail "$plugin: the output-form menu did not open"
    keys Escape 1 2 3 4 5 6 7 8 Return
    expect_cell "$plugin: RMB capitals with Pinyin on" A3 "$rmb_12345678"
    if xs_poll 3000 bn_clipboard_is "keep me"; then
        echo "ok: $plugin: the user's clipboard came back"
    else
        fail "$plugin: the clipboard holds \"$(xclip -o -selection clipboard 2>/dev/null)\""
    fi
    xs_stop_app
    of_stop
    end_input_method
}

# A terminal behind XIM: every character arrives, in order, at once.
xterm_case() {
    use_input_method pinyin || { fail "fcitx5 did not start"; return; }
    local out="$XS_TMP/xim-xterm.txt"
    XMODIFIERS=@im=fcitx bn_start_xterm "$out" || { fail "the xterm did not start"; return; }
    session
    keys Escape 1 0 0 0 0 0 0 Return
    bn_choose_form 3 || fail "xterm: the output-form menu did not open"
    keys Escape 1 2 3 4 5 6 7 8 Return
    local want=$'1000000\n'"$rmb_12345678"$'\n'
    if xs_poll 10000 bn_file_is "$out" "$want"; then
        echo "ok: xterm with fcitx5: every character arrived in order ($(since_equals))"
    else
        fail "xterm with fcitx5 got \"$(cat "$out")\""
    fi
    xs_stop_app
    bn_stop_targets
    end_input_method
}

# Mousepad, with Pinyin on (IM pinyin) or no input method (IM plain): a
# sum, an exponent form and RMB capitals, each once and in order.
mousepad_case() {
    local im=$1
    use_input_method "$im" || { fail "fcitx5 did not start"; return; }
    mp_start "$XS_TMP/mousepad-$im.txt" "${IM_ENV[@]}" || { fail "Mousepad did not start"; return; }
    if [ "$im" = pinyin ]; then
        xs_poll 30000 pinyin_on_in_mousepad || fail "Pinyin did not come on in Mousepad"
    fi
    session
    keys 3 KP_Add 4 Return
    two_to_the_70
    bn_choose_form 3 || fail "Mousepad: the output-form menu did not open"
    keys Escape 1 2 3 4 5 6 7 8 Return
    local want=$'7\n1.18059162071741E21\n'"$rmb_12345678"$'\n'
    # The calculator takes the keyboard back once it has sent the last text.
    xs_poll 5000 bn_calculator_in_front
    if xs_poll 15000 mp_saved_is "$want"; then
        echo "ok: Mousepad ($im): 7, 1.18059162071741E21 and the RMB capitals, each once"
    else
        fail "Mousepad ($im) holds \"$(cat "$MP_FILE" 2>/dev/null)\""
    fi
    xs_stop_app
    mp_stop
    end_input_method
}

# Writer, with Pinyin on or no input method: the texts as paragraphs.
writer_case() {
    local plugin=$1 im=${2:-plain}
    use_input_method "$im" || { fail "fcitx5 did not start"; return; }
    of_start "$plugin" writer "${IM_ENV[@]}" ||
        { fail "$plugin: LibreOffice Writer did not start"; return; }
    if [ "$im" = pinyin ]; then
        xs_poll 30000 pinyin_on_in_office Writer || fail "$plugin: Pinyin did not come on in Writer"
    fi
    session
    keys Escape 3 3 5 5 Return
    two_to_the_70
    bn_choose_form 3 || fail "$plugin: the output-form menu did not open"
    keys Escape 1 2 3 4 5 6 7 8 Return
    local want=$'3355\n1.18059162071741E21\n'"$rmb_12345678"$'\n'
    if xs_poll 15000 of_text_is "$want"; then
        echo "ok: $plugin ($im): Writer got 3355, 1.18059162071741E21 and the RMB capitals, each once ($(since_equals))"
    else
        fail "$plugin ($im): Writer holds \"$(of_text)\""
    fi
    xs_stop_app
    of_stop
    end_input_method
}

xs_load_glyphs "$glyphs" || exit 1
/usr/bin/convert "$pictures/MAIN_UP.jpg" -crop 42x77+335+257 +repage -alpha off -depth 8 \
    "$XS_TMP/kdy-face.ppm" || exit 1
xs_start_display || exit 1
xs_start_wm || exit 1

# OFFICE_CASES picks some of the cases (for a quicker look at one back
# end): NAME:ARGUMENT[:INPUT_METHOD].
cases="cells:gen cells:gtk3 writer:gen writer:gtk3:pinyin mousepad:plain mousepad:pinyin
    pinyin:gen pinyin:gtk3 xterm:fcitx5"
for case in ${OFFICE_CASES:-$cases}; do
    IFS=: read -r name argument im <<<"$case"
    "${name}_case" "$argument" "$im"
done

xs_process_alive "$XS_APP_PID" 2>/dev/null && xs_stop_app
[ "$failures" -eq 0 ] || exit 1
echo "all office checks passed"
