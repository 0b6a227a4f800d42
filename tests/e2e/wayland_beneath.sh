#!/usr/bin/env bash
# The calculator beside real programs on a Wayland desktop: a headless sway
# with the calculator under XWayland, a foot terminal running `cat` and a
# native Wayland GTK editor as the windows beneath it, and an X11 xterm that
# the X11 stacking order would offer but that must never receive anything.
# Results are typed in every output form and pasted in whole mode, a foot
# selection is grabbed, and the calculator is active again after each.
# Usage: wayland_beneath.sh ORVANTA_BINARY GLYPH_DIR POINTER_HELPER
# Exits 77 (skipped) when the tools are missing or sway cannot start here.
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=tests/e2e/xsession.sh
. "$here/xsession.sh"
# shellcheck source=tests/e2e/beneath_lib.sh
. "$here/beneath_lib.sh"
# shellcheck source=tests/e2e/swaysession.sh
. "$here/swaysession.sh"

binary=$1
glyphs=$2
WS_POINTER_HELPER=$3

absent=$(ws_missing_tools)
if [ -n "$absent" ]; then
    echo "SKIP: missing tools: $absent (scripts/deps test installs them)"
    exit 77
fi

failures=0
finish() {
    local status=$?
    # What the calculator said, for a failure's post-mortem.
    [ "$failures" -gt 0 ] && [ -s "$XS_TMP/orvanta.log" ] && sed 's/^/  orvanta: /' "$XS_TMP/orvanta.log" | tail -n 20
    xs_stop_app
    ws_cleanup
    xs_cleanup
    exit "$status"
}
trap finish EXIT
trap 'exit 1' INT TERM

fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}

ws_start_sway
case $? in
    0) ;;
    2)
        echo "SKIP: sway cannot start on this machine"
        exit 77
        ;;
    *) exit 1 ;;
esac
export DISPLAY=$WS_X
xs_load_glyphs "$glyphs" || exit 1
files=$WS_TMP/files

# --- The programs beneath ------------------------------------------------------

# start_foot TITLE FILE [FIRST_LINE]: foot showing FIRST_LINE, then `cat`
# appending every character it receives to FILE at once.
start_foot() {
    ws_start_user foot -T "$1" sh -c 'printf "%s" "$2"; stty -icanon; exec cat >>"$1"' \
        sh "$2" "${3:+$3
}"
    xs_poll 10000 ws_window_titled "$1" || {
        echo "wayland_beneath: foot did not come up" >&2
        return 1
    }
}

start_editor() {
    local editor
    editor=$(ws_user_copy "$here/gtk_editor.py") || return 1
    # No session bus here: GTK must not start one (and its accessibility
    # services) that would outlive the test.
    ws_start_user env GDK_BACKEND=wayland NO_AT_BRIDGE=1 DBUS_SESSION_BUS_ADDRESS=disabled: \
        /usr/bin/python3 "$editor" "$1" beneath-editor
    xs_poll 10000 ws_window_titled beneath-editor || {
        echo "wayland_beneath: the GTK editor did not come up" >&2
        return 1
    }
}

# An X11 program: the X11 stacking order would put it beneath the calculator.
start_x11_terminal() {
    ws_start_user xterm -title beneath-x11 -e sh -c 'stty -icanon; exec cat >>"$1"' sh "$1"
    xs_poll 10000 ws_window_titled beneath-x11 || {
        echo "wayland_beneath: the X11 terminal did not come up" >&2
        return 1
    }
}

# --- The calculator ------------------------------------------------------------

# calculator SETTINGS...: a calculator under XWayland with output on.
calculator() {
    xs_stop_app
    printf '[Setup]\nDevice_sound=0\nDevice_AutoCopyTo=1\n' >"$WS_TMP/calc/system/Numbrel.ini"
    printf '%s\n' "$@" >>"$WS_TMP/calc/system/Numbrel.ini"
    (
        export ORVANTA_SYSTEM_DIR="$WS_TMP/calc/system" XDG_RUNTIME_DIR="$WS_TMP/calc/runtime"
        export HOME="$WS_TMP/calc/home" XDG_CONFIG_HOME="$WS_TMP/calc/home/.config"
        export LANG=C.UTF-8 LC_ALL=C.UTF-8 PULSE_SERVER=unix:/nonexistent
        export DISPLAY="$WS_X"
        unset QT_QPA_PLATFORM XDG_SESSION_TYPE WAYLAND_DISPLAY
        # Without it the session is known for Wayland only by its X server.
        [ -n "${hidden_wayland:-}" ] || export WAYLAND_DISPLAY="$WS_RUN/$WS_WAYLAND"
        exec "$binary"
    ) >>"$XS_TMP/orvanta.log" 2>&1 &
    XS_APP_PID=$!
    # The unit table window shows for a moment at the start under the same
    # title: the main window is the one of the face's size.
    xs_poll 15000 main_window_shown || {
        echo "wayland_beneath: the calculator's window did not appear" >&2
        sed 's/^/  orvanta: /' "$XS_TMP/orvanta.log" >&2
        exit 1
    }
    xs_poll 5000 ws_focused_is Orvanta || fail "the calculator is not active when it starts"
}

main_window_shown() {
    local id
    for id in $(xdotool search --all --onlyvisible --pid "$XS_APP_PID" --name '^Orvanta$' 2>/dev/null); do
        XS_WID=$id
        xwininfo -id "$id" 2>/dev/null | grep -q '^ *Width: 520$' && xs_window_origin && return 0
    done
    return 1
}

key() {
    # shellcheck disable=SC2086
    set -- ${BN_KEY[$1]}
    ws_click $((XS_WX + $1)) $((XS_WY + $2))
}
seven() {
    local k
    for k in c k1 kadd k2 ksum k3 kdy; do key "$k" || return 1; done
}

# after TITLE: TITLE was the active window just before the calculator.
after() {
    ws_focus "[title=\"^$1\$\"]"
    xs_poll 3000 ws_focused_is "$1" || fail "$1 did not become active"
}

calculator_menu_open() {
    local id height
    for id in $(xdotool search --onlyvisible --pid "$XS_APP_PID" 2>/dev/null); do
        [ "$id" = "$XS_WID" ] && continue
        height=$(xwininfo -id "$id" 2>/dev/null | sed -n 's/^ *Height: *\([0-9]*\)$/\1/p')
        [ -n "$height" ] && [ "$height" -ge 150 ] && return 0
    done
    return 1
}
calculator_menu_closed() { ! calculator_menu_open; }

# choose_form N: output form N (1 Arabic ... 4 RMB in Arabic numerals) from
# the display's menu, opened with a right click and worked with the keys.
choose_form() {
    local keys=() i
    xs_poll 5000 ws_focused_is Orvanta || return 1
    ws_click $((XS_WX + 150)) $((XS_WY + 80)) 3 || return 1
    xs_poll 5000 calculator_menu_open || return 1
    for ((i = 0; i < $1 + 2; i++)); do keys+=(-k Down); done
    ws_as_user wtype "${keys[@]}" -k Return
    xs_poll 5000 calculator_menu_closed
}

lcd_shows() {
    timeout 10 /usr/bin/import -window "$XS_WID" "$WS_TMP/calc/shot.png" 2>/dev/null || return 1
    XS_LCD_TEXT=$(XS_WX=0 XS_WY=0 xs_read_lcd "$WS_TMP/calc/shot.png")
    [ "$XS_LCD_TEXT" = "$1" ]
}

# --- Checks ----------------------------------------------------------------------

expect_file() {
    if xs_poll 5000 bn_file_is "$2" "$3"; then
        echo "ok: $1: \"$3\" arrived"
    else
        fail "$1: the program beneath got \"$(cat "$2" 2>/dev/null)\", expected \"$3\""
    fi
}

expect_active() {
    if xs_poll 3000 ws_focused_is Orvanta; then
        echo "ok: $1: the calculator is active again"
    else
        fail "$1: the active window is \"$(ws_focused_title)\", not the calculator"
    fi
}

# selection_is [--primary] TEXT
selection_is() {
    local which=()
    [ "$1" = --primary ] && which=(--primary) && shift
    [ "$(ws_as_user wl-paste "${which[@]}" --no-newline 2>/dev/null)" = "$1" ]
}

# --- Character mode: foot and the GTK editor, every output form ---------------------
x11_out=$files/x11.txt
foot_out=$files/foot.txt
editor_out=$files/editor.txt
start_x11_terminal "$x11_out" || exit 1
start_editor "$editor_out" || exit 1
start_foot beneath-foot "$foot_out" || exit 1

calculator
after beneath-foot
seven
expect_file "1 + 2 × 3 = typed into foot" "$foot_out" "7"
expect_active "after typing into foot"
choose_form 2 || fail "the output-form menu did not work"
after beneath-foot
seven
expect_file "Chinese capitals into foot" "$foot_out" "7柒"
choose_form 3 || fail "the output-form menu did not work"
after beneath-foot
seven
expect_file "RMB in Chinese capitals into foot" "$foot_out" "7柒人民币柒圆整"
choose_form 4 || fail "the output-form menu did not work"
after beneath-foot
seven
expect_file "RMB in Arabic numerals into foot" "$foot_out" "7柒人民币柒圆整￥7.00"
expect_active "after the RMB forms"

after beneath-editor
seven
expect_file "RMB in Arabic numerals into the GTK editor" "$editor_out" "￥7.00"
expect_active "after typing into the editor"
choose_form 3 || fail "the output-form menu did not work"
after beneath-editor
seven
expect_file "Chinese into the GTK editor" "$editor_out" "￥7.00人民币柒圆整"

# --- Whole mode: the clipboard, Ctrl+V, and Shift+Insert in the terminal ------------
calculator Device_output_type=2 Device_input_space=1 Device_input_enter=1
after beneath-foot
seven
expect_file "whole mode into foot with space and Enter" "$foot_out" "7柒人民币柒圆整￥7.00"$'7 \n'
expect_active "after pasting into foot"
if xs_poll 3000 selection_is "7"; then
    echo "ok: whole mode leaves the text on the clipboard"
else
    fail "whole mode left \"$(ws_as_user wl-paste --no-newline 2>/dev/null)\" on the clipboard"
fi
after beneath-editor
seven
expect_file "whole mode into the GTK editor" "$editor_out" "￥7.00人民币柒圆整"$'7 \n'
expect_active "after pasting into the editor"

# --- The grab: a selection made in foot ------------------------------------------
grab_out=$files/grab.txt
start_foot beneath-grab "$grab_out" "12 34 56" || exit 1
rect=$(ws_as_user swaymsg -t get_tree | /usr/bin/python3 -c '
import json, sys
def walk(node):
    if node.get("name") == "beneath-grab":
        r = node["rect"]
        print(r["x"], r["y"])
    for child in node.get("nodes", []) + node.get("floating_nodes", []):
        walk(child)
walk(json.load(sys.stdin))')
read -r gx gy <<<"$rect"
# A triple click selects foot's first line, as a user does.
ws_click $((gx + 20)) $((gy + 8)) 1 3
if xs_poll 3000 eval 'selection_is --primary "12 34 56" || selection_is --primary "12 34 56
"'; then
    # The calculator first made active by a click on its face: a first
    # click on the hand while foot is active was seen to get lost here.
    ws_click $((XS_WX + 260)) $((XS_WY + 415))
    xs_poll 3000 ws_focused_is Orvanta || fail "a click on the face did not activate the calculator"
    ws_click $((XS_WX + 291)) $((XS_WY + 48))
    if xs_poll 5000 lcd_shows "102"; then
        echo "ok: grabbing \"12 34 56\" from foot shows 102"
    else
        fail "grabbing \"12 34 56\": the LCD shows \"$XS_LCD_TEXT\", expected 102"
    fi
    expect_active "after the grab"
    # The grabbed sum goes back to the window it came from.
    key kdy
    expect_file "the grab's result pasted back into foot" "$grab_out" $'102 \n'
else
    fail "foot did not select \"12 34 56\" (PRIMARY holds \"$(ws_as_user wl-paste --primary 2>/dev/null)\")"
fi

# --- Wayland told only by the X server: nothing typed, the result copied -------------
# Without WAYLAND_DISPLAY the calculator cannot reach the compositor: it must
# still know the session for Wayland and never type into the X11 terminal
# that the X11 stacking order offers, even right after it was active.
hidden_wayland=1 calculator
ws_as_user sh -c 'printf x | wl-copy'
after beneath-x11
seven
if xs_poll 5000 selection_is "7"; then
    echo "ok: with Wayland known only from the X server the result is copied"
else
    fail "the clipboard holds \"$(ws_as_user wl-paste --no-newline 2>/dev/null)\", not the copied result"
fi

# --- Nothing reached the X11 window the X11 stacking order offers -------------------
if [ -s "$x11_out" ]; then
    fail "the X11 terminal received \"$(cat "$x11_out")\""
else
    echo "ok: the X11 terminal received nothing"
fi
xs_process_alive "$XS_APP_PID" || fail "the calculator exited during the test"
[ "$failures" -eq 0 ]
