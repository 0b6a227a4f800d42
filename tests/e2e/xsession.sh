# shellcheck shell=bash
# Shared by the end-to-end test, the start-up benchmark and the screenshot
# script (sourced, not run): a private X server with a window manager, the
# calculator started in a throw-away environment, and reading its LCD back
# from a screenshot by comparing each character cell with the glyph pictures.
#
# Every wait is a bounded poll: nothing here sleeps for a fixed time hoping
# the other side is ready.

XS_TOOLS=(Xvfb openbox xdotool xdpyinfo xprop xwininfo /usr/bin/import /usr/bin/convert
    /usr/bin/compare)

# Where the calculator's LCD cells are, in window coordinates: the display
# image's origin, the left edge of the leftmost of its 14 cells, the cells'
# top, size and pitch.
XS_LCD_X=34
XS_LCD_Y=43
XS_CELL_LEFT=9
XS_CELL_TOP=11
XS_CELL_W=21
XS_CELL_H=48
XS_CELL_PITCH=25
XS_CELLS=14
XS_LCD_BACKGROUND='rgb(198,234,244)'
# Device pixels per layout pixel of the calculator's screen (QT_SCALE_FACTOR
# 2 gives 2; the glyphs given to xs_load_glyphs must be of the same density).
XS_SCALE=${XS_SCALE:-1}
# The private screen's size and depth; a scaled calculator needs more room.
XS_SCREEN=${XS_SCREEN:-1024x768x24}

XS_TMP=""
XS_XVFB_PID=""
XS_WM_PID=""
XS_APP_PID=""
XS_WID=""

# Prints the tools that are missing on one line; prints nothing when all are there.
xs_missing_tools() {
    local tool missing=()
    for tool in "${XS_TOOLS[@]}"; do
        command -v "$tool" >/dev/null 2>&1 || missing+=("$tool")
    done
    [ ${#missing[@]} -eq 0 ] || echo "${missing[*]}"
}

# Ends the test as skipped (exit 77) when a tool of XS_TOOLS is missing.
xs_skip_without_tools() {
    local absent
    absent=$(xs_missing_tools)
    [ -z "$absent" ] && return 0
    echo "SKIP: missing tools: $absent (scripts/deps test installs them)"
    exit 77
}

xs_now_ms() {
    local us=${EPOCHREALTIME/[.,]/}
    echo $((us / 1000))
}

# xs_poll TIMEOUT_MS COMMAND...: runs COMMAND until it succeeds; fails after TIMEOUT_MS.
xs_poll() {
    local timeout_ms=$1
    shift
    local deadline=$(($(xs_now_ms) + timeout_ms))
    until "$@"; do
        [ "$(xs_now_ms)" -ge "$deadline" ] && return 1
        sleep 0.02
    done
}

xs_make_tmp() {
    [ -n "$XS_TMP" ] && return 0
    XS_TMP=$(mktemp -d "${TMPDIR:-/tmp}/orvanta-x.XXXXXX")
    mkdir -p "$XS_TMP/system" "$XS_TMP/runtime" "$XS_TMP/home"
    chmod 700 "$XS_TMP/runtime"
}

xs_process_alive() { kill -0 "$1" 2>/dev/null; }

xs_display_answers() { xdpyinfo -display "$1" >/dev/null 2>&1; }

xs_server_ready_or_gone() {
    xs_display_answers ":$1" || ! xs_process_alive "$XS_XVFB_PID"
}

# Starts Xvfb on the first free display from :91 up and exports DISPLAY.
# A display whose lock file exists is taken; a server that dies at start
# (another one won the same number meanwhile) makes us try the next number.
xs_start_display() {
    xs_make_tmp
    local n
    for n in $(seq 91 160); do
        [ -e "/tmp/.X$n-lock" ] || [ -e "/tmp/.X11-unix/X$n" ] && continue
        Xvfb ":$n" -screen 0 "$XS_SCREEN" -nolisten tcp -noreset >"$XS_TMP/xvfb.log" 2>&1 &
        XS_XVFB_PID=$!
        xs_poll 10000 xs_server_ready_or_gone "$n" || true
        if xs_process_alive "$XS_XVFB_PID" && xs_display_answers ":$n"; then
            export DISPLAY=":$n"
            return 0
        fi
        xs_stop_pid "$XS_XVFB_PID"
        XS_XVFB_PID=""
    done
    echo "xsession: no free X display between :91 and :160" >&2
    return 1
}

xs_wm_ready() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }

# Starts openbox, which places, stacks and focuses the way a desktop does.
xs_start_wm() {
    openbox --sm-disable >"$XS_TMP/openbox.log" 2>&1 &
    XS_WM_PID=$!
    xs_poll 10000 xs_wm_ready || {
        echo "xsession: openbox did not come up" >&2
        return 1
    }
}

# xs_launch BINARY [ARGS...]: starts the calculator with its files, runtime
# folder and home inside XS_TMP, UTF-8 texts and no audio server.
xs_launch() {
    (
        export ORVANTA_SYSTEM_DIR="$XS_TMP/system"
        export XDG_RUNTIME_DIR="$XS_TMP/runtime"
        export HOME="$XS_TMP/home"
        export XDG_CONFIG_HOME="$XS_TMP/home/.config"
        export LANG=C.UTF-8
        export LC_ALL=C.UTF-8
        export PULSE_SERVER=unix:/nonexistent
        exec "$@"
    ) >>"$XS_TMP/orvanta.log" 2>&1 &
    XS_APP_PID=$!
}

# The calculator's main window, once it is mapped and viewable.
xs_find_window() {
    local wid
    wid=$(xdotool search --all --onlyvisible --pid "$XS_APP_PID" --name '^Orvanta$' 2>/dev/null |
        head -n 1)
    [ -n "$wid" ] || return 1
    XS_WID=$wid
}

xs_window_or_exit() { xs_find_window || ! xs_process_alive "$XS_APP_PID"; }

# xs_wait_window TIMEOUT_MS: sets XS_WID.
xs_wait_window() {
    XS_WID=""
    xs_poll "$1" xs_window_or_exit
    [ -n "$XS_WID" ] && return 0
    if xs_process_alive "$XS_APP_PID"; then
        echo "xsession: the calculator's window did not appear within $1 ms" >&2
    else
        echo "xsession: the calculator exited before showing its window" >&2
    fi
    sed 's/^/  orvanta: /' "$XS_TMP/orvanta.log" >&2
    return 1
}

# Sets XS_WX and XS_WY to the window's top-left corner on the screen.
xs_window_origin() {
    local info
    info=$(xwininfo -id "$XS_WID") || return 1
    XS_WX=$(sed -n 's/^ *Absolute upper-left X: *\(-\?[0-9]*\)$/\1/p' <<<"$info")
    XS_WY=$(sed -n 's/^ *Absolute upper-left Y: *\(-\?[0-9]*\)$/\1/p' <<<"$info")
    [ -n "$XS_WX" ] && [ -n "$XS_WY" ]
}

xs_focused() { [ "$(xdotool getwindowfocus 2>/dev/null)" = "$XS_WID" ]; }

# Gives the keyboard focus to the calculator; typed keys go through XTEST.
xs_focus() {
    xs_focused && return 0
    xdotool windowactivate "$XS_WID" >/dev/null 2>&1 || xdotool windowfocus "$XS_WID"
    xs_poll 3000 xs_focused
}

# xs_click X Y: a left click at window coordinates (layout pixels).
xs_click() {
    xdotool mousemove "$((XS_WX + $1 * XS_SCALE))" "$((XS_WY + $2 * XS_SCALE))" click 1
}

# xs_stop_pid PID: asks a process to end, and kills it if it does not within 3 s.
xs_stop_pid() {
    local pid=$1
    [ -n "$pid" ] || return 0
    xs_process_alive "$pid" || return 0
    kill "$pid" 2>/dev/null
    xs_poll 3000 eval "! kill -0 $pid 2>/dev/null" || kill -9 "$pid" 2>/dev/null
    wait "$pid" 2>/dev/null || true
}

xs_stop_app() {
    xs_stop_pid "$XS_APP_PID"
    XS_APP_PID=""
}

# Ends everything this session started, newest first, and removes its files.
xs_cleanup() {
    xs_stop_app
    xs_stop_pid "$XS_WM_PID"
    xs_stop_pid "$XS_XVFB_PID"
    XS_WM_PID=""
    XS_XVFB_PID=""
    [ -n "$XS_TMP" ] && rm -rf "$XS_TMP"
    XS_TMP=""
}

# --- Reading the LCD -------------------------------------------------------

# Pixel signature of each picture given, one per line. The pictures pass
# through 8-bit PPM first, so a PNG glyph and a crop of a screenshot with the
# same pixels get the same signature whatever their file's bit depth or alpha.
xs_signatures() {
    local picture
    for picture in "$@"; do
        /usr/bin/convert "$picture" -alpha off -depth 8 PPM:- |
            /usr/bin/convert PPM:- -format '%#\n' info:
    done
}

# xs_load_glyphs GLYPH_DIR: remembers the signature and reference picture of
# every character the LCD can show, and of an empty cell.
xs_load_glyphs() {
    local dir=$1
    declare -gA XS_GLYPH_OF_SIGNATURE=()
    declare -gA XS_GLYPH_PICTURE=()
    local -A names=([0]=D0 [1]=D1 [2]=D2 [3]=D3 [4]=D4 [5]=D5 [6]=D6 [7]=D7 [8]=D8 [9]=D9
        [A]=DA [B]=DB [C]=DC [D]=DD [E]=DE [F]=DFF [-]=DF [.]=DP [,]=DQW)
    xs_make_tmp
    mkdir -p "$XS_TMP/glyphs"
    local character picture signature
    for character in "${!names[@]}"; do
        picture="$dir/${names[$character]}.png"
        [ -f "$picture" ] || {
            echo "xsession: glyph picture $picture is missing" >&2
            return 1
        }
        XS_GLYPH_PICTURE[$character]=$picture
    done
    picture="$XS_TMP/glyphs/blank.ppm"
    /usr/bin/convert -size "$((XS_CELL_W * XS_SCALE))x$((XS_CELL_H * XS_SCALE))" \
        "xc:$XS_LCD_BACKGROUND" -depth 8 "$picture"
    XS_GLYPH_PICTURE[" "]=$picture
    for character in "${!XS_GLYPH_PICTURE[@]}"; do
        signature=$(xs_signatures "${XS_GLYPH_PICTURE[$character]}")
        XS_GLYPH_OF_SIGNATURE[$signature]=$character
    done
}

# A cell that matches no glyph exactly may still be one that differs in a
# few pixels by a shade (a server with another colour depth): accept the
# glyph that differs in at most 4 pixels by more than 10%. With XS_EXACT=1
# only a pixel-for-pixel match counts.
XS_EXACT=${XS_EXACT:-0}
xs_near_glyph() {
    local cell=$1 character differing
    [ "$XS_EXACT" = 1 ] && printf '?' && return 0
    for character in "${!XS_GLYPH_PICTURE[@]}"; do
        differing=$(/usr/bin/compare -metric AE -fuzz 10% "$cell" \
            "${XS_GLYPH_PICTURE[$character]}" null: 2>&1)
        if [[ $differing =~ ^[0-9]+$ ]] && [ "$differing" -le 4 ]; then
            printf '%s' "$character"
            return 0
        fi
    done
    printf '?'
}

# xs_read_lcd SCREENSHOT: prints the text on the LCD (empty cells at the left
# trimmed; "?" for a cell that shows no known glyph). The screenshot is of
# the whole screen; XS_WX and XS_WY place the window on it.
xs_read_lcd() {
    local shot=$1 dir="$XS_TMP/cells"
    rm -rf "$dir"
    mkdir -p "$dir"
    local s=$XS_SCALE
    local strip_w=$((XS_CELLS * XS_CELL_PITCH * s)) cell_h=$((XS_CELL_H * s))
    local left=$((XS_WX + (XS_LCD_X + XS_CELL_LEFT) * s)) top=$((XS_WY + (XS_LCD_Y + XS_CELL_TOP) * s))
    /usr/bin/convert "$shot" -crop "${strip_w}x${cell_h}+${left}+${top}" +repage \
        -crop "$((XS_CELL_PITCH * s))x${cell_h}" +repage \
        -crop "$((XS_CELL_W * s))x${cell_h}+0+0" +repage \
        -alpha off -depth 8 +adjoin "$dir/cell-%02d.ppm" || return 1
    local cells=("$dir"/cell-*.ppm)
    [ "${#cells[@]}" -eq "$XS_CELLS" ] || return 1
    local signatures text="" i=0 signature
    mapfile -t signatures < <(/usr/bin/convert "${cells[@]}" -format '%#\n' info:)
    for signature in "${signatures[@]}"; do
        if [ -n "${XS_GLYPH_OF_SIGNATURE[$signature]+set}" ]; then
            text+=${XS_GLYPH_OF_SIGNATURE[$signature]}
        else
            text+=$(xs_near_glyph "${cells[$i]}")
        fi
        i=$((i + 1))
    done
    text=${text#"${text%%[! ]*}"}
    printf '%s\n' "$text"
}

xs_screenshot() { /usr/bin/import -window root "$1" 2>/dev/null; }

XS_LCD_TEXT=""
xs_lcd_shows() {
    xs_screenshot "$XS_TMP/screen.png" || return 1
    XS_LCD_TEXT=$(xs_read_lcd "$XS_TMP/screen.png")
    [ "$XS_LCD_TEXT" = "$1" ]
}

# xs_wait_lcd TEXT TIMEOUT_MS: waits until the LCD shows TEXT; XS_LCD_TEXT
# holds the last text read.
xs_wait_lcd() { xs_poll "$2" xs_lcd_shows "$1"; }

# The calculator's visible windows (the main window, its menus, other windows).
xs_visible_windows() { xdotool search --all --onlyvisible --pid "$XS_APP_PID" 2>/dev/null; }
xs_menu_shown() { [ "$(xs_visible_windows | wc -l)" -gt "$XS_WINDOWS_BEFORE" ]; }

# xs_display_menu_item DOWNS: right-clicks the display and chooses the item
# reached by DOWNS presses of the Down key (disabled items are passed over).
xs_display_menu_item() {
    XS_WINDOWS_BEFORE=$(xs_visible_windows | wc -l)
    xdotool mousemove "$((XS_WX + 200 * XS_SCALE))" "$((XS_WY + 75 * XS_SCALE))" click 3
    xs_poll 3000 xs_menu_shown || return 1
    local i
    for ((i = 0; i < $1; i++)); do xdotool key Down; done
    xdotool key Return
}

# xs_pixel X Y: the colour at window coordinates, as #RRGGBB.
xs_pixel() {
    xs_screenshot "$XS_TMP/pixel.png" || return 1
    /usr/bin/convert "$XS_TMP/pixel.png" -crop "1x1+$((XS_WX + $1 * XS_SCALE))+$((XS_WY + $2 * XS_SCALE))" \
        -depth 8 -format '#%[hex:u.p{0,0}]' info: 2>/dev/null | cut -c1-7
}
xs_pixel_is() { [ "$(xs_pixel "$1" "$2")" = "$3" ]; }
xs_pixel_is_not() { [ "$(xs_pixel "$1" "$2")" != "$3" ]; }
# xs_wait_pixel X Y COLOUR TIMEOUT_MS
xs_wait_pixel() { xs_poll "$4" xs_pixel_is "$1" "$2" "$3"; }

# xs_expect_lcd WHAT TEXT: the LCD comes to show TEXT within 5 s; a miss
# goes to the test's own fail function.
xs_expect_lcd() {
    if xs_wait_lcd "$2" 5000; then
        echo "ok: $1 shows \"$2\""
    else
        fail "$1: the LCD shows \"$XS_LCD_TEXT\", expected \"$2\""
    fi
}
