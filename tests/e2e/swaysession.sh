# shellcheck shell=bash
# A private headless sway for the Wayland end-to-end test (sourced after
# xsession.sh, whose polling, process and LCD helpers it uses): sway with
# XWayland, a pointer device the test moves, and the programs the calculator
# works beside. sway refuses to run as root, so as root the session belongs
# to an unprivileged user made for it (CI runs as root); the calculator
# itself runs as the caller, reaching sway's socket and its X server, which
# is told to let the caller in.
#
# Every wait is a bounded poll.

WS_TOOLS=(sway swaymsg foot Xwayland xhost xdpyinfo wtype wl-paste xdotool xwininfo /usr/bin/python3
    /usr/bin/import /usr/bin/convert)
WS_USER_NAME=orvanta-e2e
WS_TMP=""
WS_USER=""
WS_RUN=""
WS_SWAY_PID=""
WS_POINTER_PID=""
WS_WAYLAND=""
WS_X=""
WS_PIDS=()

ws_missing_tools() {
    local tool missing=()
    for tool in "${WS_TOOLS[@]}"; do
        command -v "$tool" >/dev/null 2>&1 || missing+=("$tool")
    done
    /usr/bin/python3 -c 'import gi; gi.require_version("Gtk", "3.0")' 2>/dev/null ||
        missing+=("python3-gi/gir1.2-gtk-3.0")
    [ ${#missing[@]} -eq 0 ] || echo "${missing[*]}"
}

# ws_as_user COMMAND...: runs COMMAND as the session's user, in its environment.
ws_as_user() {
    local environment=(HOME="$WS_TMP/home" XDG_RUNTIME_DIR="$WS_RUN" LANG=C.UTF-8 LC_ALL=C.UTF-8
        PATH=/usr/local/bin:/usr/bin:/bin)
    [ -n "$WS_WAYLAND" ] && environment+=(WAYLAND_DISPLAY="$WS_WAYLAND")
    [ -n "$WS_X" ] && environment+=(DISPLAY="$WS_X")
    local sock
    for sock in "$WS_RUN"/sway-ipc.*.sock; do [ -S "$sock" ] && environment+=(SWAYSOCK="$sock"); done
    if [ -n "$WS_USER" ]; then
        runuser -u "$WS_USER" -- env -i "${environment[@]}" "$@"
    else
        env "${environment[@]}" "$@"
    fi
}

# The folders of the session: the caller's files, and a home and runtime
# folder that belong to the session's user.
ws_make_tmp() {
    WS_TMP=$(mktemp -d "${TMPDIR:-/tmp}/orvanta-sway.XXXXXX") || return 1
    chmod 755 "$WS_TMP"
    mkdir -p "$WS_TMP/home" "$WS_TMP/run" "$WS_TMP/files" "$WS_TMP/bin" "$WS_TMP/calc/system" \
        "$WS_TMP/calc/runtime" "$WS_TMP/calc/home"
    chmod 700 "$WS_TMP/run" "$WS_TMP/calc/runtime"
    WS_RUN="$WS_TMP/run"
    if [ "$(id -u)" -eq 0 ]; then
        id -u "$WS_USER_NAME" >/dev/null 2>&1 ||
            useradd --system --no-create-home --home-dir /nonexistent --shell /usr/sbin/nologin \
                "$WS_USER_NAME" || return 1
        WS_USER=$WS_USER_NAME
        chown "$WS_USER" "$WS_TMP/home" "$WS_TMP/run" "$WS_TMP/files"
    fi
}

ws_sway_socket() {
    local sock
    for sock in "$WS_RUN"/wayland-*; do
        [ -S "$sock" ] && WS_WAYLAND=${sock##*/} && return 0
    done
    return 1
}
ws_sway_ready_or_gone() {
    { ws_sway_socket && compgen -G "$WS_RUN/sway-ipc.*.sock" >/dev/null; } ||
        ! xs_process_alive "$WS_SWAY_PID"
}

# Starts sway without any screen or input device. Returns 2 when sway
# cannot start on this machine at all (the caller skips), 1 on other failures.
ws_start_sway() {
    ws_make_tmp || return 1
    cat >"$WS_TMP/home/sway.config" <<'EOF'
output HEADLESS-1 resolution 1280x800 position 0 0
xwayland force
focus_follows_mouse no
default_border normal
EOF
    (
        export WLR_BACKENDS=headless WLR_LIBINPUT_NO_DEVICES=1 WLR_RENDERER=pixman
        ws_as_user env WLR_BACKENDS=headless WLR_LIBINPUT_NO_DEVICES=1 WLR_RENDERER=pixman \
            sway -c "$WS_TMP/home/sway.config"
    ) >"$WS_TMP/sway.log" 2>&1 &
    WS_SWAY_PID=$!
    xs_poll 15000 ws_sway_ready_or_gone || true
    if ! xs_process_alive "$WS_SWAY_PID" || ! ws_sway_socket; then
        echo "swaysession: sway did not start:" >&2
        sed 's/^/  sway: /' "$WS_TMP/sway.log" | tail -n 15 >&2
        return 2
    fi
    ws_start_pointer || return 1
    ws_find_x || return 1
    ws_as_user xhost "+si:localuser:$(id -un)" >/dev/null || return 1
}

# sway starts XWayland for its programs: its display number is what they get.
ws_x_known() {
    [ -s "$WS_TMP/files/display" ] && WS_X=$(cat "$WS_TMP/files/display") && [ -n "$WS_X" ] &&
        ws_as_user xdpyinfo >/dev/null 2>&1
}
ws_find_x() {
    ws_as_user swaymsg exec "printf %s \"\$DISPLAY\" > $WS_TMP/files/display" >/dev/null || return 1
    xs_poll 15000 ws_x_known || {
        echo "swaysession: XWayland did not come up" >&2
        return 1
    }
}

# ws_user_copy FILE: a copy the session's user may run (the build and
# source trees may lie in a folder only the caller can enter).
ws_user_copy() {
    cp "$1" "$WS_TMP/bin/" && chmod 755 "$WS_TMP/bin/${1##*/}" && echo "$WS_TMP/bin/${1##*/}"
}

# The pointer: a helper that creates a virtual pointer device and obeys
# lines written to its input.
ws_start_pointer() {
    local helper
    helper=$(ws_user_copy "$WS_POINTER_HELPER") || return 1
    mkfifo -m 600 "$WS_TMP/files/pointer.in" && chown "${WS_USER:-$(id -un)}" "$WS_TMP/files/pointer.in"
    ws_as_user sh -c 'exec 3<>"$1"; exec "$2" <&3 >"$3" 2>&1' sh "$WS_TMP/files/pointer.in" \
        "$helper" "$WS_TMP/files/pointer.out" &
    WS_POINTER_PID=$!
    # Opened for reading too, so the open never waits for the helper.
    exec {WS_POINTER_FD}<>"$WS_TMP/files/pointer.in"
    xs_poll 5000 grep -qs "^ready$" "$WS_TMP/files/pointer.out" || {
        echo "swaysession: the pointer helper did not start: $(cat "$WS_TMP/files/pointer.out")" >&2
        return 1
    }
}

WS_POINTER_ANSWERS=1
ws_pointer_answered() { [ "$(grep -cs "" "$WS_TMP/files/pointer.out")" -ge "$WS_POINTER_ANSWERS" ]; }
# ws_pointer LINE: one pointer command, done when the helper answers it.
ws_pointer() {
    printf '%s\n' "$1" >&"$WS_POINTER_FD"
    WS_POINTER_ANSWERS=$((WS_POINTER_ANSWERS + 1))
    xs_poll 3000 ws_pointer_answered
}
# ws_click X Y [BUTTON [COUNT]]: clicks at layout coordinates.
ws_click() {
    local i
    ws_pointer "move $1 $2 1280 800" || return 1
    for ((i = 0; i < ${4:-1}; i++)); do
        ws_pointer "press ${3:-1}" && ws_pointer "release ${3:-1}" || return 1
    done
}

# ws_focus CRITERIA: activates a window as a click on it would.
ws_focus() { ws_as_user swaymsg "$1 focus" >/dev/null; }

# The title of the window that has the focus.
ws_focused_title() {
    ws_as_user swaymsg -t get_tree | /usr/bin/python3 -c '
import json, sys
def walk(node):
    if node.get("focused"):
        print(node.get("name") or "")
    for child in node.get("nodes", []) + node.get("floating_nodes", []):
        walk(child)
walk(json.load(sys.stdin))'
}
ws_focused_is() { [ "$(ws_focused_title)" = "$1" ]; }

ws_window_titled() {
    ws_as_user swaymsg -t get_tree | grep -c "\"name\": \"$1\"" >/dev/null
}

# ws_start_user PROGRAM ARGS...: a program of the session's user, stopped at the end.
ws_start_user() {
    ws_as_user "$@" >>"$WS_TMP/programs.log" 2>&1 &
    WS_PIDS+=($!)
}

ws_cleanup() {
    local pid
    for pid in "${WS_PIDS[@]}"; do xs_stop_pid "$pid"; done
    WS_PIDS=()
    [ -n "${WS_POINTER_FD:-}" ] && exec {WS_POINTER_FD}>&-
    xs_stop_pid "$WS_POINTER_PID"
    [ -n "$WS_SWAY_PID" ] && ws_as_user swaymsg exit >/dev/null 2>&1
    xs_stop_pid "$WS_SWAY_PID"
    [ -n "$WS_TMP" ] && rm -rf "$WS_TMP"
    WS_TMP=""
}
