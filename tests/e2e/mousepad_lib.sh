# shellcheck shell=bash
# Mousepad beneath the calculator, for the office end-to-end test (sourced
# after xsession.sh and office_lib.sh): a GTK 3 editor as users have it,
# editing a file of its own, read back by saving it with Ctrl+S. Every wait
# is a bounded poll.

MP_PID=""
MP_FILE=""

mp_missing_tools() { command -v mousepad >/dev/null 2>&1 || echo mousepad; }

mp_window() { xdotool search --onlyvisible --pid "$MP_PID" --class mousepad 2>/dev/null | head -n 1; }
mp_shown() { [ -n "$(mp_window)" ]; }

# mp_start FILE [ENV...]: Mousepad editing FILE (not there yet: an empty
# document saved there), on the session bus already running. Its settings
# stay in memory, and it asks for no screen reader.
mp_start() {
    MP_FILE=$1
    shift
    rm -f "$MP_FILE"
    env HOME="$XS_TMP/home" GSETTINGS_BACKEND=memory NO_AT_BRIDGE=1 LANG=C.UTF-8 "$@" \
        mousepad "$MP_FILE" >>"$XS_TMP/mousepad.log" 2>&1 &
    MP_PID=$!
    xs_poll 30000 mp_shown || {
        echo "mousepad: the editor did not come up" >&2
        return 1
    }
}

mp_stop() {
    xs_stop_pid "$MP_PID"
    MP_PID=""
}

# mp_saved_is TEXT: once saved, the file holds exactly TEXT. Ctrl+S goes to
# Mousepad with the keyboard given to it; the calculator takes it back at
# its next key.
mp_saved_is() {
    local window
    window=$(mp_window)
    [ -n "$window" ] || return 1
    xdotool windowactivate --sync "$window" >/dev/null 2>&1 || return 1
    xdotool key --clearmodifiers ctrl+s
    xs_poll 2000 bn_file_is "$MP_FILE" "$1"
}
