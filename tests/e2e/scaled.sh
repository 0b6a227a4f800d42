#!/usr/bin/env bash
# The face at a display scale of 1 or 2 (QT_SCALE_FACTOR): the window covers
# the face's layout size times the scale in device pixels, the LCD cells
# show the glyph pictures of that density pixel for pixel, and a key's label
# is the face picture of that density, not a stretched copy of the 1x one.
# Usage: scaled.sh ORVANTA_BINARY RESOURCES_DIR SCALE
# Exits 77 (skipped) when the X tools it needs are not installed.
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
binary=$1
resources=$2
scale=$3
export XS_SCALE=$scale XS_EXACT=1
[ "$scale" = 1 ] || export XS_SCREEN=2048x1536x24
# shellcheck source=tests/e2e/xsession.sh
. "$here/xsession.sh"

xs_skip_without_tools
trap xs_cleanup EXIT
trap 'exit 1' INT TERM

pictures=$resources/pictures
[ "$scale" = 1 ] || pictures=$resources/pictures${scale}x
failures=0
fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}

# The window's client size in layout pixels and the 7 key's rectangle
# (x y w h) on the face.
face_w=520
face_h=539
key7=(163 179 42 37)

xs_load_glyphs "$pictures" || exit 1
xs_start_display || exit 1
xs_start_wm || exit 1
printf "[Setup]\nDevice_sound=0\n" >"$XS_TMP/system/Numbrel.ini"
[ "$scale" = 1 ] || export QT_SCALE_FACTOR=$scale
xs_launch "$binary"
xs_wait_window 10000 || exit 1
xs_window_origin || exit 1

size=$(xwininfo -id "$XS_WID" | awk '/^ *Width:/ { w = $2 } /^ *Height:/ { h = $2 } END { print w "x" h }')
expected_size="$((face_w * scale))x$((face_h * scale))"
[ "$size" = "$expected_size" ] && echo "ok: the window is $size device pixels" ||
    fail "the window is $size device pixels, expected $expected_size"

if xs_wait_lcd "0." 5000; then
    echo "ok: start-up shows \"0.\" in glyphs of scale $scale"
else
    fail "start-up: the LCD shows \"$XS_LCD_TEXT\", expected \"0.\" pixel for pixel"
fi
xs_click 184 275
xs_click 227 275
xs_click 270 275
if xs_wait_lcd "123" 5000; then
    echo "ok: 1 2 3 shows \"123\" in glyphs of scale $scale"
else
    fail "1 2 3: the LCD shows \"$XS_LCD_TEXT\", expected \"123\" pixel for pixel"
fi

# The 7 key, untouched, against the released face of the same density. The
# mouse rests over the 3 key, away from it.
xs_screenshot "$XS_TMP/screen.png" || exit 1
crop="$((key7[2] * scale))x$((key7[3] * scale))"
on_screen="$crop+$((XS_WX + key7[0] * scale))+$((XS_WY + key7[1] * scale))"
in_picture="$crop+$((key7[0] * scale))+$((key7[1] * scale))"
/usr/bin/convert "$XS_TMP/screen.png" -crop "$on_screen" +repage -alpha off -depth 8 "$XS_TMP/key7-screen.ppm"
/usr/bin/convert "$pictures/MAIN_UP.jpg" -crop "$in_picture" +repage -alpha off -depth 8 "$XS_TMP/key7-face.ppm"
differing=$(/usr/bin/compare -metric AE "$XS_TMP/key7-screen.ppm" "$XS_TMP/key7-face.ppm" null: 2>&1)
if [ "$differing" = 0 ]; then
    echo "ok: the 7 key's label is the scale-$scale face pixel for pixel"
else
    fail "the 7 key's label differs from the scale-$scale face in $differing pixels"
    cp "$XS_TMP/screen.png" "$PWD/e2e-scaled-$scale-failure.png" 2>/dev/null || true
fi

[ "$failures" -eq 0 ] || exit 1
echo "all checks passed at scale $scale"
