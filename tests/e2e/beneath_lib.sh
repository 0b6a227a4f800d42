# shellcheck shell=bash
# Programs that lie beneath the calculator, for the end-to-end test and the
# typing benchmark (sourced after xsession.sh): an xterm whose `cat` writes
# every character it receives to a file at once, a Qt editor that does the
# same, and a second program whose line the user selects. Every wait is a
# bounded poll.

BN_TARGET_PIDS=()

# Every character reaches `cat` as it is typed (no line editing).
BN_CAT='stty -icanon; exec cat > "$1"'

bn_window_named() { xdotool search --onlyvisible --name "^$1\$" >/dev/null 2>&1; }

bn_ready() { [ -e "$1" ] && bn_window_named "$2"; }

# bn_start_xterm FILE: an xterm running `cat > FILE`, the newest window.
bn_start_xterm() {
    rm -f "$1"
    LANG=C.UTF-8 LC_ALL=C.UTF-8 xterm -geometry 60x8+0+0 -title beneath-target \
        -e sh -c "$BN_CAT" sh "$1" >/dev/null 2>&1 &
    BN_TARGET_PIDS+=($!)
    xs_poll 10000 bn_ready "$1" beneath-target || {
        echo "beneath: the xterm did not come up" >&2
        return 1
    }
}

# bn_start_editor EDITOR FILE: the Qt editor writing its text to FILE.
bn_start_editor() {
    rm -f "$2"
    QT_QPA_PLATFORM=xcb LANG=C.UTF-8 XDG_RUNTIME_DIR="$XS_TMP/runtime" \
        "$1" "$2" beneath-editor >/dev/null 2>&1 &
    BN_TARGET_PIDS+=($!)
    xs_poll 10000 bn_window_named beneath-editor || {
        echo "beneath: the editor did not come up" >&2
        return 1
    }
}

# bn_start_source TEXT: a second xterm that shows TEXT on its first line.
BN_SOURCE_MARK=""
bn_start_source() {
    BN_SOURCE_MARK="$XS_TMP/source-running"
    : >"$BN_SOURCE_MARK"
    # The mark goes when the terminal's program is interrupted.
    LANG=C.UTF-8 LC_ALL=C.UTF-8 xterm -geometry 30x3+0+300 -title beneath-source \
        -e sh -c 'trap "rm -f \"\$2\"; exit 130" INT; printf "%s" "$1"; sleep 600 & wait' \
        sh "$1" "$BN_SOURCE_MARK" >/dev/null 2>&1 &
    BN_TARGET_PIDS+=($!)
    xs_poll 10000 bn_window_named beneath-source || {
        echo "beneath: the second program did not come up" >&2
        return 1
    }
}

bn_source_running() { [ -e "$BN_SOURCE_MARK" ]; }

# Selects the source's first line as a user does: a triple click on it.
bn_select_source_line() {
    local id info x y
    id=$(xdotool search --onlyvisible --name '^beneath-source$' | head -n 1)
    [ -n "$id" ] || return 1
    # xwininfo, not xdotool, places a framed window right.
    info=$(xwininfo -id "$id") || return 1
    x=$(sed -n 's/^ *Absolute upper-left X: *\(-\?[0-9]*\)$/\1/p' <<<"$info")
    y=$(sed -n 's/^ *Absolute upper-left Y: *\(-\?[0-9]*\)$/\1/p' <<<"$info")
    xdotool mousemove "$((x + 20))" "$((y + 8))" click --repeat 3 --delay 60 1
}

bn_stop_targets() {
    local pid
    for pid in "${BN_TARGET_PIDS[@]}"; do xs_stop_pid "$pid"; done
    BN_TARGET_PIDS=()
}

# bn_file_is FILE TEXT: FILE holds exactly TEXT (bytes, trailing newlines too).
bn_file_is() { [ -e "$1" ] && printf '%s' "$2" | cmp -s - "$1"; }

bn_primary_is() { [ "$(xclip -o -selection primary 2>/dev/null)" = "$1" ]; }
bn_clipboard_is() { [ "$(xclip -o -selection clipboard 2>/dev/null)" = "$1" ]; }

# The client window at the top of the window manager's stack, in decimal.
bn_stack_top() {
    local list
    list=$(xprop -root _NET_CLIENT_LIST_STACKING 2>/dev/null) || return 1
    printf '%d\n' "${list##* }"
}

bn_calculator_in_front() {
    [ "$(xdotool getwindowfocus 2>/dev/null)" = "$XS_WID" ] && [ "$(bn_stack_top)" = "$XS_WID" ]
}

# The centres of the pictured keys, in window coordinates.
declare -gA BN_KEY=(
    [k0]="184 315" [k1]="184 275" [k2]="227 275" [k3]="270 275" [kadd]="313 315"
    [ksum]="313 236" [kdy]="356 295" [c]="397 157")
bn_click_keys() {
    local key
    for key in "$@"; do
        # shellcheck disable=SC2086
        xs_click ${BN_KEY[$key]}
    done
}

# Whether the calculator shows its display menu: another window of its own
# as tall as the menu's eleven items (a hint, which also comes and goes while
# the pointer rests on the display, is one or two lines).
bn_menu_open() {
    local id height
    for id in $(xdotool search --onlyvisible --pid "$XS_APP_PID" 2>/dev/null); do
        [ "$id" = "$XS_WID" ] && continue
        height=$(xwininfo -id "$id" 2>/dev/null | sed -n 's/^ *Height: *\([0-9]*\)$/\1/p')
        [ -n "$height" ] && [ "$height" -ge $((150 * XS_SCALE)) ] && return 0
    done
    return 1
}
bn_menu_closed() { ! bn_menu_open; }

# bn_choose_form N: picks output form N (1 Arabic, 2 Chinese capitals, 3 RMB
# in capitals, 4 RMB in Arabic numerals) from the display's menu, with the
# keyboard: help and the output switch come before the forms.
bn_choose_form() {
    local downs=() i
    # After a send the calculator takes the focus back; the menu opens then.
    xs_poll 5000 bn_calculator_in_front || return 1
    # A right press on the display opens its menu (a left click would shrink the window).
    xdotool mousemove "$((XS_WX + 150 * XS_SCALE))" "$((XS_WY + 80 * XS_SCALE))" click 3
    xs_poll 5000 bn_menu_open || return 1
    for ((i = 0; i < $1 + 2; i++)); do downs+=(Down); done
    xdotool key "${downs[@]}" Return
    xs_poll 5000 bn_menu_closed
}
