#!/usr/bin/python3
"""Draws every picture of the calculator: face (released and pressed), outline
mask, radix dial, LCD glyphs, lamps, minimise button, menu images and icons,
once for ordinary screens (1x) and once at twice the pixel density (2x) for
scaled displays. Both sets come from the same drawing code; the 2x set is
drawn at its own resolution, never enlarged from the 1x pictures.

Run from anywhere: `python3 resources/generate_pictures.py`. The 1x set goes
to resources/pictures/ next to this script, together with its README.md and
the Qt resource file resources/pictures.qrc; the 2x set goes to
resources/pictures2x/ with resources/pictures2x.qrc. The output is deterministic: all
texture comes from a seeded generator and the encoders run with fixed options,
so a second run rewrites identical bytes.

Needs Debian's python3-pil, fonts-dejavu-core, fonts-dejavu-extra and
fonts-wqy-microhei (the "assets" group of scripts/deps). The build itself uses
only the committed outputs.
"""

import io
import math
import os
import random
import sys

from PIL import Image, ImageChops, ImageDraw, ImageFilter, ImageFont

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.join(HERE, "pictures")

# Everything vector-like is drawn at SCALE times the final size and reduced
# with a Lanczos filter, which gives the soft, anti-aliased edges of a photo.
SCALE = 4
# Device pixels per layout pixel of the set being drawn (1 or 2). All
# coordinates in this file are layout pixels; S() and P() turn them into the
# pixels of the hi-res canvas and of the final picture.
RATIO = 1
OUT_2X = os.path.join(HERE, "pictures2x")
FACE_W, FACE_H = 432, 439
PRESSED_TOP = 138  # the pressed face is stored from this row down
JPEG_QUALITY = 90

LCD_BG = (198, 234, 244)
LCD_INK = (28, 36, 40)
FORMULA_BG = (247, 222, 192)

FONT_DIR = "/usr/share/fonts/truetype"
LATIN_BOLD = FONT_DIR + "/dejavu/DejaVuSans-Bold.ttf"
LATIN_COND_BOLD = FONT_DIR + "/dejavu/DejaVuSansCondensed-Bold.ttf"
LATIN_BOLD_OBLIQUE = FONT_DIR + "/dejavu/DejaVuSans-BoldOblique.ttf"
LATIN_REGULAR = FONT_DIR + "/dejavu/DejaVuSans.ttf"
CJK = FONT_DIR + "/wqy/wqy-microhei.ttc"

_font_cache = {}


def font(path, px):
    key = (path, px)
    if key not in _font_cache:
        _font_cache[key] = ImageFont.truetype(path, px)
    return _font_cache[key]


def S(v):
    return int(round(v * SCALE * RATIO))


def P(v):
    """Layout pixels to final picture pixels (a number or a tuple)."""
    if isinstance(v, tuple):
        return tuple(c * RATIO for c in v)
    return v * RATIO


# ---------------------------------------------------------------------------
# Small image helpers


def solid(size, colour, mode="RGB"):
    return Image.new(mode, size, colour)


def vertical_gradient(size, top, bottom):
    ramp = Image.linear_gradient("L").resize(size, Image.BILINEAR)
    return Image.composite(solid(size, bottom), solid(size, top), ramp)


def rounded_mask(size, box, radius):
    m = Image.new("L", size, 0)
    ImageDraw.Draw(m).rounded_rectangle(box, radius=radius, fill=255)
    return m


def shifted(mask, dx, dy):
    out = Image.new("L", mask.size, 0)
    out.paste(mask, (dx, dy))
    return out


def scaled_alpha(mask, factor):
    return mask.point(lambda v: int(v * factor + 0.5))


def overlay(base, colour, alpha):
    """Blends a flat colour over `base` through the mask `alpha`."""
    base.paste(solid(base.size, colour), (0, 0), alpha)


def shade(img, factor):
    return img.point(lambda v: max(0, min(255, int(v * factor + 0.5))))


def seeded_noise(size, seed, amplitude, blur=0.0):
    """Grey noise centred on 128, deterministic for a seed."""
    rng = random.Random(seed)
    raw = Image.frombytes("L", size, rng.randbytes(size[0] * size[1]))
    if blur:
        raw = raw.filter(ImageFilter.GaussianBlur(blur))
        # blurring flattens the spread; stretch it back around 128
        lo, hi = raw.getextrema()
        span = max(1, hi - lo)
        raw = raw.point(lambda v: int(128 + (v - (lo + hi) / 2) * 255 / span))
    return raw.point(lambda v: int(128 + (v - 128) * amplitude / 128))


def _add_centred(img, layer):
    """Adds a grey layer centred on 128 to an image: above 128 lightens,
    below darkens."""
    plus = layer.point(lambda v: max(0, v - 128))
    minus = layer.point(lambda v: max(0, 128 - v))
    return ImageChops.subtract(ImageChops.add(img, plus), minus)


def reduce(img):
    return img.resize((img.width // SCALE, img.height // SCALE), Image.LANCZOS)


def text_layer(size, xy, text, fnt, fill, anchor="mm", stroke=0, shadow=None):
    """An RGBA layer holding one text, optionally with an offset shadow."""
    layer = Image.new("RGBA", size, (0, 0, 0, 0))
    d = ImageDraw.Draw(layer)
    if shadow:
        sx, sy, scol = shadow
        d.text((xy[0] + sx, xy[1] + sy), text, font=fnt, fill=scol, anchor=anchor,
               stroke_width=stroke, stroke_fill=scol)
    d.text(xy, text, font=fnt, fill=fill, anchor=anchor, stroke_width=stroke, stroke_fill=fill)
    return layer


# ---------------------------------------------------------------------------
# Outline of the body, one row at a time (1x). Black inside, white outside.


def _top_left_edge(y):
    """Leftmost body column of row y in the arched top (None: not arched)."""
    if y < 1:
        return None
    if y <= 8:
        # shallow arch from the flat crown (x = 164) down to x = 40
        return 164.0 - 124.0 * math.sqrt((y - 1) / 7.0) if y > 1 else 164.0
    if y <= 45:
        # rounded shoulder from (40, 8) into the straight side at x = 3
        t = (45 - y) / 37.0
        return 3.0 + 37.0 * (1.0 - math.sqrt(max(0.0, 1.0 - t * t)))
    return 3.0


def _bottom_left_edge(y):
    if y <= 408:
        return 3.0
    t = (y - 408) / 20.0
    return 3.0 + 20.0 * (1.0 - math.sqrt(max(0.0, 1.0 - t * t)))


def body_runs(y):
    """Dark runs [(first, last)] of mask row y, last inclusive."""
    if y <= 0 or y >= FACE_H - 1:
        return []
    if y >= 429:
        # the two feet, slightly flared where they leave the body
        flare = max(0, 431 - y)
        return [(24 - flare, 39 + flare), (391 - flare, 406 + flare)]
    left = _top_left_edge(y) if y <= 45 else _bottom_left_edge(y)
    first = int(math.ceil(left - 0.5))
    last = 429 - first  # mirror about the crown's centre, x = 214.5
    if y == 1:
        first, last = 164, 265
    if y == 11:
        first, last = 26, 404
    return [(first, last)]


def _pinned_row(y):
    """Rows whose runs are given in whole layout pixels (the crown, row 11
    and the feet): a denser mask repeats them exactly instead of following
    the curve more finely."""
    return y <= 1 or y == 11 or y >= 429


def mask_runs(row):
    """Dark runs of a row of the mask at RATIO. Curved rows sample the edge at
    the row's own centre, so the outline is as fine as the pixels; pinned rows
    are the layout runs widened to whole layout pixels."""
    y = row // RATIO
    if RATIO == 1 or _pinned_row(y):
        return [(first * RATIO, last * RATIO + RATIO - 1) for first, last in body_runs(y)]
    centre = (row + 0.5) / RATIO - 0.5
    left = _top_left_edge(centre) if centre <= 45 else _bottom_left_edge(centre)
    first = int(math.ceil(left * RATIO - 0.5))
    return [(first, 430 * RATIO - 1 - first)]


def make_mask():
    mask = Image.new("1", (FACE_W * RATIO, FACE_H * RATIO), 1)
    px = mask.load()
    for y in range(FACE_H * RATIO):
        for first, last in mask_runs(y):
            for x in range(first, last + 1):
                px[x, y] = 0
    return mask


def scan_outline(mask):
    """The window-outline scan of the shell, used to prove the mask yields
    exactly its dark pixels: returns the set of covered pixels."""
    w, h = mask.size
    rgb = mask.convert("RGB").load()

    def white(x, y):
        return 0 <= x < w and 0 <= y < h and rgb[x, y] == (255, 255, 255)

    covered = set()
    for y in range(1, 438 * RATIO + 1):
        a = b = 0
        x = -1
        while True:
            x += 1
            while white(x, y) and x < w:
                x += 1
                a = x
            while not white(x, y) and x < w:
                x += 1
                b = x
            if a <= b:
                for xx in range(a, b):
                    covered.add((xx, y))
            if x >= w:
                break
    return covered


def check_mask(mask):
    px = mask.convert("L").load()
    width, height = FACE_W * RATIO, FACE_H * RATIO

    def dark_runs(y):
        runs, start = [], None
        for x in range(width):
            if px[x, y] == 0 and start is None:
                start = x
            if px[x, y] != 0 and start is not None:
                runs.append((start, x - 1))
                start = None
        if start is not None:
            runs.append((start, width - 1))
        return runs

    def layout_runs(y):
        """The runs of layout row y, which every device row of it repeats."""
        runs = dark_runs(y * RATIO)
        assert all(dark_runs(y * RATIO + i) == runs for i in range(RATIO)), y
        assert all((a % RATIO, (b + 1) % RATIO) == (0, 0) for a, b in runs), (y, runs)
        return [(a // RATIO, b // RATIO) for a, b in runs]

    assert layout_runs(0) == [] and layout_runs(438) == [], "rows 0 and 438 must be white"
    assert layout_runs(1) == [(164, 265)], layout_runs(1)
    assert layout_runs(11) == [(26, 404)], layout_runs(11)
    assert layout_runs(437) == [(24, 39), (391, 406)], layout_runs(437)
    for y in range(429, 438):
        assert len(layout_runs(y)) == 2, (y, layout_runs(y))
    dark = {(x, y) for y in range(height) for x in range(width) if px[x, y] == 0}
    covered = scan_outline(mask)
    assert covered == dark, "outline scan differs from the mask"


# ---------------------------------------------------------------------------
# Keys


# name, x, y, w, h, style, label, second-function label (right button)
KEYS = [
    ("mdiv", 121, 139, 42, 31, "mem", "M÷", None),
    ("voice", 162, 139, 86, 37, "edit", "语音", None),
    ("tg", 247, 139, 86, 37, "edit", "←", None),
    ("ce", 333, 139, 43, 37, "clear", "CE", None),
    ("c", 375, 139, 44, 37, "clear", "C", None),
    ("msum", 121, 169, 42, 29, "mem", "M×", None),
    ("k7", 163, 179, 42, 37, "digit", "7", None),
    ("k8", 206, 179, 42, 37, "digit", "8", None),
    ("k9", 249, 179, 42, 37, "digit", "9", None),
    ("kdiv", 292, 179, 42, 37, "op", "÷", None),
    ("kmod", 335, 179, 42, 37, "logic", "Mod", None),
    ("kand", 378, 179, 42, 37, "logic", "And", None),
    ("msub", 121, 197, 42, 29, "mem", "M−", None),
    ("ksin", 15, 207, 34, 34, "func", "sin", "sin⁻¹"),
    ("kcos", 51, 207, 34, 34, "func", "cos", "cos⁻¹"),
    ("ktan", 86, 207, 34, 34, "func", "tan", "tan⁻¹"),
    ("k4", 163, 218, 42, 37, "digit", "4", None),
    ("k5", 206, 218, 42, 37, "digit", "5", None),
    ("k6", 249, 218, 42, 37, "digit", "6", None),
    ("ksum", 292, 218, 42, 37, "op", "×", None),
    ("kor", 335, 218, 42, 37, "logic", "Or", None),
    ("kxor", 378, 218, 42, 37, "logic", "Xor", None),
    ("madd", 121, 225, 42, 29, "mem", "M+", None),
    ("kcot", 15, 240, 34, 34, "func", "cot", "cot⁻¹"),
    ("ksec", 51, 240, 34, 34, "func", "sec", "sec⁻¹"),
    ("kcsc", 86, 240, 34, 34, "func", "csc", "csc⁻¹"),
    ("mc", 121, 253, 42, 29, "mem", "MC", None),
    ("k1", 163, 257, 42, 37, "digit", "1", None),
    ("k2", 206, 257, 42, 37, "digit", "2", None),
    ("k3", 249, 257, 42, 37, "digit", "3", None),
    ("ksub", 292, 257, 42, 37, "op", "−", None),
    ("kdy", 335, 257, 42, 77, "equals", "=", None),
    ("knot", 378, 257, 42, 37, "logic", "Not", None),
    ("ksinh", 15, 273, 34, 34, "func", "sinh", "sinh⁻¹"),
    ("kcosh", 51, 273, 34, 34, "func", "cosh", "cosh⁻¹"),
    ("ktanh", 86, 273, 34, 34, "func", "tanh", "tanh⁻¹"),
    ("mr", 121, 281, 42, 29, "mem", "MR", None),
    ("k0", 163, 297, 42, 37, "digit", "0", None),
    ("kp", 206, 297, 42, 37, "digit", "•", None),
    ("kzf", 249, 297, 42, 37, "digit", "+/−", None),
    ("kadd", 292, 297, 42, 37, "op", "+", None),
    ("kint", 378, 297, 42, 37, "logic", "Int", None),
    ("kcoth", 15, 306, 34, 34, "func", "coth", "coth⁻¹"),
    ("ksech", 51, 306, 34, 34, "func", "sech", "sech⁻¹"),
    ("kcsch", 86, 306, 34, 34, "func", "csch", "csch⁻¹"),
    ("ms", 121, 309, 42, 29, "mem", "MS", None),
    ("ka", 163, 336, 42, 37, "hex", "A", None),
    ("kb", 206, 336, 42, 37, "hex", "B", None),
    ("kc", 249, 336, 42, 37, "hex", "C", None),
    ("kd", 291, 336, 42, 37, "hex", "D", None),
    ("ke", 334, 336, 42, 37, "hex", "E", None),
    ("kf", 377, 336, 42, 37, "hex", "F", None),
    ("kpf", 15, 339, 34, 34, "func", "x²", "√x"),
    ("klf", 51, 339, 34, 34, "func", "x³", "∛x"),
    ("kycf", 86, 339, 34, 34, "func", "xʸ", "ʸ√x"),
    ("pi", 122, 340, 39, 35, "func", "π", "常数"),
    ("klog", 15, 372, 34, 34, "func", "log", None),
    ("kds", 51, 372, 34, 34, "func", "1/x", None),
    ("kjc", 86, 372, 34, 34, "func", "n!", None),
    ("jd_hd", 121, 376, 42, 29, "mem", "角/弧", None),
    ("kdwhs", 163, 376, 170, 37, "unit", "单位换算", None),
    ("k_shl", 334, 376, 42, 37, "logic", "<<", None),
    ("k_shr", 377, 376, 42, 37, "logic", ">>", None),
]

# cap colour at the top and bottom of the key top, skirt colour, label colour
STYLES = {
    "digit": ((238, 236, 230), (196, 193, 186), (150, 147, 140), (24, 24, 26)),
    "hex": ((118, 128, 140), (84, 93, 104), (58, 64, 72), (214, 236, 250)),
    "op": ((112, 116, 124), (78, 82, 89), (52, 55, 60), (250, 250, 250)),
    "logic": ((86, 90, 98), (58, 61, 67), (38, 40, 45), (236, 238, 242)),
    "equals": ((246, 150, 62), (212, 104, 28), (150, 70, 18), (255, 255, 255)),
    "clear": ((222, 84, 64), (176, 50, 36), (120, 32, 24), (255, 255, 255)),
    "edit": ((92, 104, 122), (62, 72, 88), (40, 46, 58), (240, 244, 250)),
    "mem": ((74, 82, 96), (50, 56, 67), (33, 37, 45), (250, 226, 150)),
    "func": ((66, 68, 74), (42, 44, 48), (26, 27, 30), (245, 245, 245)),
    "unit": ((70, 118, 126), (44, 84, 92), (28, 56, 62), (245, 250, 250)),
}
SECOND_LABEL = (255, 176, 72)


def label_font(text, style, w, h):
    cjk = any(ord(ch) > 0x2FFF for ch in text)
    if cjk:
        px = 12 if len(text) <= 2 else 13
        if len(text) >= 3 and w < 60:
            px = 11
        return font(CJK, S(px)), S(0.35)
    if style == "digit" and len(text) == 1:
        return font(LATIN_BOLD, S(17)), 0
    if style == "hex":
        return font(LATIN_BOLD, S(16)), 0
    if text in "+−×÷=←" and len(text) == 1:
        return font(LATIN_BOLD, S(19 if text != "←" else 20)), 0
    if style == "func":
        if len(text) >= 4:
            return font(LATIN_COND_BOLD, S(10)), 0
        if text == "π":
            return font(LATIN_BOLD, S(15)), 0
        return font(LATIN_BOLD, S(11)), 0
    if len(text) >= 3:
        return font(LATIN_COND_BOLD, S(12)), 0
    return font(LATIN_BOLD, S(13)), 0


def draw_key(face, key, pressed):
    """Draws one key into the hi-res face, confined to its own rectangle."""
    name, kx, ky, kw, kh, style, label, second = key
    top_c, bot_c, skirt_c, label_c = STYLES[style]
    size = (S(kw), S(kh))
    tile = face.crop((S(kx), S(ky), S(kx + kw), S(ky + kh)))

    sink = 1 if pressed else 0
    cap = (S(2), S(2 + sink), S(kw - 2), S(kh - 3 + sink))
    radius = S(4 if kw > 36 else 3.5)

    # contact shadow under the key, shorter when the key is down
    cap_mask = rounded_mask(size, cap, radius)
    if pressed:
        shadow = shifted(cap_mask, 0, S(0.5)).filter(ImageFilter.GaussianBlur(S(0.8)))
        overlay(tile, (0, 0, 0), scaled_alpha(shadow, 0.55))
    else:
        shadow = shifted(cap_mask, S(0.6), S(1.8)).filter(ImageFilter.GaussianBlur(S(1.6)))
        overlay(tile, (0, 0, 0), scaled_alpha(shadow, 0.75))

    darken = 0.74 if pressed else 1.0
    # skirt: the sloping sides of the key, lit from the top left
    skirt = vertical_gradient(size, tuple(min(255, int(c * 1.25 * darken)) for c in skirt_c),
                              tuple(int(c * 0.75 * darken) for c in skirt_c))
    tile.paste(skirt, (0, 0), cap_mask)

    # key top: inset more at the bottom, where the front skirt faces the viewer
    front = S(1.5) if pressed else S(3.2)
    top_box = (cap[0] + S(1.8), cap[1] + S(1.3), cap[2] - S(1.8), cap[3] - front)
    top_mask = rounded_mask(size, top_box, max(S(2), radius - S(1.5)))
    top_img = vertical_gradient(size, tuple(int(c * darken) for c in top_c),
                                tuple(int(c * darken) for c in bot_c))
    tile.paste(top_img, (0, 0), top_mask)

    if pressed:
        # inner shadow along the top edge of a pushed-in key
        inner = ImageChops.subtract(top_mask, shifted(top_mask, S(0.8), S(2.0)))
        overlay(tile, (0, 0, 0), scaled_alpha(inner.filter(ImageFilter.GaussianBlur(S(1.0))), 0.6))
    else:
        # highlight where the light catches the upper rim of the key top
        rim = ImageChops.subtract(top_mask, shifted(top_mask, S(0.5), S(1.2)))
        overlay(tile, (255, 255, 255), scaled_alpha(rim.filter(ImageFilter.GaussianBlur(S(0.5))), 0.55))
        # soft sheen on the upper half of the key top
        sheen = Image.new("L", size, 0)
        ImageDraw.Draw(sheen).ellipse((top_box[0] - S(6), top_box[1] - S(kh * 0.55),
                                       top_box[2] + S(2), top_box[1] + S(kh * 0.32)), fill=255)
        sheen = ImageChops.multiply(sheen.filter(ImageFilter.GaussianBlur(S(3))), top_mask)
        overlay(tile, (255, 255, 255), scaled_alpha(sheen, 0.16))

    # labels, centred on the key top; a pushed key moves its label 1 px
    shift = S(1) if pressed else 0
    cx = (top_box[0] + top_box[2]) / 2 + shift
    cy = (top_box[1] + top_box[3]) / 2 + (shift - S(sink))
    lc = tuple(int(c * (0.86 if pressed else 1.0)) for c in label_c)
    light_label = sum(label_c) > 400 and style != "digit"
    shadow_spec = (0, S(0.8), (0, 0, 0, 150)) if light_label else (0, S(0.6), (255, 255, 255, 110))
    if second:
        sfnt = font(CJK, S(8)) if ord(second[0]) > 0x2FFF else font(LATIN_COND_BOLD, S(7.5))
        sc = tuple(int(c * (0.86 if pressed else 1.0)) for c in SECOND_LABEL)
        second_layer = text_layer(size, (cx, top_box[1] + S(6.5) + shift), second, sfnt, sc,
                                  shadow=(0, S(0.6), (0, 0, 0, 140)))
        tile.paste(second_layer, (0, 0), second_layer)
        cy = top_box[1] + (top_box[3] - top_box[1]) * 0.66 + shift
    fnt, stroke = label_font(label, style, kw, kh)
    layer = text_layer(size, (cx, cy), label, fnt, lc, stroke=int(stroke), shadow=shadow_spec)
    tile.paste(layer, (0, 0), layer)

    face.paste(tile, (S(kx), S(ky)))


# ---------------------------------------------------------------------------
# Body


def body_background(mask):
    """The hi-res body without keys, dial, display or button."""
    size = (S(FACE_W), S(FACE_H))
    inside = ImageChops.invert(mask.convert("L"))
    # the body colour reaches one layout pixel past the outline so that no
    # background colour bleeds into the window's edge pixels
    inside_wide = inside.filter(ImageFilter.MaxFilter(2 * RATIO + 1)).resize(size, Image.NEAREST)
    inside_hr = inside.resize(size, Image.NEAREST).filter(ImageFilter.GaussianBlur(S(0.6)))

    face = solid(size, (255, 255, 255))
    body = vertical_gradient(size, (66, 70, 78), (26, 28, 32))

    # upper plate around the display: brushed finish, a little lighter
    brush = seeded_noise((S(FACE_W) // 24, S(FACE_H)), 7, 20).resize(size, Image.BILINEAR)
    brush = brush.filter(ImageFilter.GaussianBlur(S(0.3)))
    plate = vertical_gradient(size, (84, 88, 96), (54, 57, 64))
    plate = _add_centred(plate, Image.merge("RGB", (brush, brush, brush)))
    plate_mask = Image.new("L", size, 0)
    ImageDraw.Draw(plate_mask).rectangle((0, 0, size[0], S(134)), fill=255)
    body.paste(plate, (0, 0), plate_mask)
    # the seam between plate and key deck: dark groove with a lit lower lip
    d = ImageDraw.Draw(body)
    d.rectangle((0, S(133.5), size[0], S(134.5)), fill=(14, 15, 17))
    d.rectangle((0, S(134.5), size[0], S(135.2)), fill=(92, 96, 104))

    # broad soft light from the top left, falling off towards the bottom right
    light = Image.radial_gradient("L").resize((S(520), S(520)), Image.BILINEAR)
    light = ImageChops.invert(light)
    light_full = Image.new("L", size, 0)
    light_full.paste(light, (S(-150), S(-170)))
    overlay(body, (190, 196, 210), scaled_alpha(light_full, 0.22))
    vignette = Image.radial_gradient("L").resize((S(760), S(760)), Image.BILINEAR)
    vig_full = Image.new("L", size, 255)
    vig_full.paste(vignette, (S(-100), S(-140)))
    overlay(body, (0, 0, 0), scaled_alpha(vig_full, 0.35))

    face.paste(body, (0, 0), inside_wide)

    # rounded edge of the case: lit rim at the top and left, dark at the bottom
    # and right, and a thin specular line right on the arched top edge
    lit = ImageChops.subtract(inside_hr, shifted(inside_hr, S(3), S(3)))
    overlay(face, (170, 176, 188), scaled_alpha(lit.filter(ImageFilter.GaussianBlur(S(1.2))), 0.55))
    dark = ImageChops.subtract(inside_hr, shifted(inside_hr, S(-4), S(-4)))
    overlay(face, (0, 0, 0), scaled_alpha(dark.filter(ImageFilter.GaussianBlur(S(1.5))), 0.7))
    spec = ImageChops.subtract(inside_hr, shifted(inside_hr, 0, S(1.2)))
    overlay(face, (235, 238, 245), scaled_alpha(spec, 0.6))
    inner_edge = ImageChops.subtract(shifted(inside_hr, S(2), S(2)), shifted(inside_hr, S(5), S(5)))
    inner_edge = ImageChops.multiply(inner_edge, inside_hr)
    overlay(face, (0, 0, 0), scaled_alpha(inner_edge.filter(ImageFilter.GaussianBlur(S(1.5))), 0.25))
    # the feet sit in shadow below the case
    feet = Image.new("L", size, 0)
    ImageDraw.Draw(feet).rectangle((0, S(428), size[0], size[1]), fill=255)
    overlay(face, (0, 0, 0), scaled_alpha(ImageChops.multiply(feet, inside_wide), 0.45))

    # the outside stays pure white, whatever the shading above did to it
    face.paste(solid(size, (255, 255, 255)), (0, 0), ImageChops.invert(inside_wide))
    return face


def draw_printing(face):
    """Brand and model printed on the case."""
    size = face.size
    brand = text_layer(size, (S(46), S(19.5)), "Orvanta", font(LATIN_BOLD_OBLIQUE, S(14)),
                       (214, 218, 226), anchor="lm", shadow=(0, S(0.8), (0, 0, 0, 170)))
    face.paste(brand, (0, 0), brand)
    model = text_layer(size, (S(388), S(14.5)), "CS-1400 SCIENTIFIC", font(LATIN_COND_BOLD, S(7.5)),
                       (186, 192, 202), anchor="rm", shadow=(0, S(0.7), (0, 0, 0, 160)))
    face.paste(model, (0, 0), model)
    sub = text_layer(size, (S(388), S(21.5)), "14 DIGITS · HEX DEC OCT BIN", font(LATIN_REGULAR, S(6)),
                     (150, 156, 166), anchor="rm")
    face.paste(sub, (0, 0), sub)
    foot = text_layer(size, (S(215), S(420)), "ORVANTA ELECTRONIC CALCULATOR", font(LATIN_COND_BOLD, S(6.5)),
                      (126, 130, 138), anchor="mm", shadow=(0, S(0.7), (0, 0, 0, 170)))
    face.paste(foot, (0, 0), foot)


def draw_display_area(face):
    """Bezel around the LCD with a tab for the minimise button, and the
    recessed strip of the formula line."""
    size = face.size
    bezel = Image.new("L", size, 0)
    d = ImageDraw.Draw(bezel)
    d.rounded_rectangle((S(22), S(28), S(407), S(114)), radius=S(9), fill=255)
    d.rounded_rectangle((S(196), S(14.5), S(243), S(34)), radius=S(6), fill=255)
    # drop shadow and a lit lower lip make the bezel read as a raised frame
    overlay(face, (0, 0, 0), scaled_alpha(shifted(bezel, S(1), S(2)).filter(ImageFilter.GaussianBlur(S(2))), 0.6))
    face.paste(vertical_gradient(size, (40, 43, 48), (14, 15, 18)), (0, 0), bezel)
    rim = ImageChops.subtract(bezel, shifted(bezel, 0, S(1.2)))
    overlay(face, (150, 156, 168), scaled_alpha(rim, 0.7))
    gloss = Image.new("L", size, 0)
    ImageDraw.Draw(gloss).polygon([(S(22), S(28)), (S(240), S(28)), (S(150), S(114)), (S(22), S(114))], fill=255)
    gloss = ImageChops.multiply(gloss.filter(ImageFilter.GaussianBlur(S(12))), bezel)
    overlay(face, (255, 255, 255), scaled_alpha(gloss, 0.07))

    # LCD glass: flat display colour (the display widget covers it exactly),
    # sunk into the bezel with an inner shadow around it
    glass = (S(34), S(43), S(395), S(102))
    well = Image.new("L", size, 0)
    ImageDraw.Draw(well).rectangle((glass[0] - S(2.5), glass[1] - S(2.5), glass[2] + S(2.5), glass[3] + S(2.5)),
                                   fill=255)
    face.paste(solid(size, (8, 9, 10)), (0, 0), well)
    lip = ImageChops.subtract(shifted(well, 0, S(1)), well)
    overlay(face, (120, 126, 136), scaled_alpha(lip, 0.8))
    ImageDraw.Draw(face).rectangle((glass[0], glass[1], glass[2] - 1, glass[3] - 1), fill=LCD_BG)

    # formula strip
    strip = (S(33), S(118), S(396), S(131))
    frame = Image.new("L", size, 0)
    ImageDraw.Draw(frame).rounded_rectangle((strip[0] - S(2), strip[1] - S(1.6), strip[2] + S(2), strip[3] + S(1.6)),
                                            radius=S(2), fill=255)
    face.paste(solid(size, (20, 21, 24)), (0, 0), frame)
    lip = ImageChops.subtract(shifted(frame, 0, S(1)), frame)
    overlay(face, (130, 136, 146), scaled_alpha(lip, 0.8))
    ImageDraw.Draw(face).rectangle((strip[0], strip[1], strip[2] - 1, strip[3] - 1), fill=FORMULA_BG)


# ---------------------------------------------------------------------------
# Radix dial (96 x 72, drawn on the face's own background at (19, 135))

DIAL_POS = (19, 135)
DIAL_SIZE = (96, 72)
DIAL_CENTRE = (48, 46)
# base: (resource, angle of the pointer in degrees, counter-clockwise from +x)
DIAL_BASES = [
    ("hex", "KHEX", 180.0),
    ("den", "KDEN", 112.0),
    ("ocx", "KOCX", 55.0),
    ("bin", "KBIN", -10.0),
]


# Radius where the scale's ticks begin, and the radius of the pointer's tip.
DIAL_TICK_INNER = 20.5
POINTER_TIP = 2.2


def dial_labels(draw_on, selected):
    size = draw_on.size
    on = (255, 186, 80)
    off = (196, 200, 208)
    cjk = font(CJK, S(10))
    shadow = (0, S(0.7), (0, 0, 0, 190))
    # "十六进制" stands upright in the left strip, one character under another
    for i, ch in enumerate("十六进制"):
        lay = text_layer(size, (S(9), S(30 + 9.8 * i)), ch, cjk, on if selected == "hex" else off,
                         stroke=int(S(0.25)), shadow=shadow)
        draw_on.paste(lay, (0, 0), lay)
    lay = text_layer(size, (S(35), S(9)), "十进制", cjk, on if selected == "den" else off,
                     stroke=int(S(0.25)), shadow=shadow)
    draw_on.paste(lay, (0, 0), lay)
    lay = text_layer(size, (S(75), S(9)), "八进制", cjk, on if selected == "ocx" else off,
                     stroke=int(S(0.25)), shadow=shadow)
    draw_on.paste(lay, (0, 0), lay)
    for i, ch in enumerate("二进制"):
        lay = text_layer(size, (S(87.5), S(42 + 10.5 * i)), ch, cjk, on if selected == "bin" else off,
                         stroke=int(S(0.25)), shadow=shadow)
        draw_on.paste(lay, (0, 0), lay)


def draw_dial(background, selected, angle):
    """One dial picture at hi-res on a crop of the face background."""
    img = background.copy()
    size = img.size
    cx, cy = S(DIAL_CENTRE[0]), S(DIAL_CENTRE[1])

    # engraved scale: a tick towards each base
    d = ImageDraw.Draw(img)
    for _, _, a in DIAL_BASES:
        r0, r1 = S(DIAL_TICK_INNER), S(24.5)
        ca, sa = math.cos(math.radians(a)), -math.sin(math.radians(a))
        d.line((cx + r0 * ca, cy + r0 * sa, cx + r1 * ca, cy + r1 * sa), fill=(200, 204, 212), width=S(1.2))

    r = S(18)
    # shadow of the knob on the case
    sh = Image.new("L", size, 0)
    ImageDraw.Draw(sh).ellipse((cx - r + S(1), cy - r + S(2.5), cx + r + S(1), cy + r + S(2.5)), fill=255)
    overlay(img, (0, 0, 0), scaled_alpha(sh.filter(ImageFilter.GaussianBlur(S(2.2))), 0.8))

    # knurled outer ring
    ring = Image.new("L", size, 0)
    ImageDraw.Draw(ring).ellipse((cx - r, cy - r, cx + r, cy + r), fill=255)
    img.paste(vertical_gradient(size, (128, 132, 140), (34, 36, 40)), (0, 0), ring)
    knurl = Image.new("L", size, 0)
    kd = ImageDraw.Draw(knurl)
    for i in range(48):
        a = 2 * math.pi * i / 48
        kd.line((cx + (r - S(3)) * math.cos(a), cy + (r - S(3)) * math.sin(a),
                 cx + r * math.cos(a), cy + r * math.sin(a)), fill=255, width=S(0.7))
    overlay(img, (10, 10, 12), scaled_alpha(ImageChops.multiply(knurl, ring), 0.6))

    # cap of the knob: metal with a diagonal sheen
    rc = S(14)
    cap = Image.new("L", size, 0)
    ImageDraw.Draw(cap).ellipse((cx - rc, cy - rc, cx + rc, cy + rc), fill=255)
    img.paste(vertical_gradient(size, (176, 180, 188), (72, 75, 82)), (0, 0), cap)
    sheen = Image.new("L", size, 0)
    ImageDraw.Draw(sheen).ellipse((cx - rc, cy - rc, cx + S(2), cy + S(1)), fill=255)
    sheen = ImageChops.multiply(sheen.filter(ImageFilter.GaussianBlur(S(3))), cap)
    overlay(img, (255, 255, 255), scaled_alpha(sheen, 0.35))
    edge = ImageChops.subtract(cap, shifted(cap, S(-0.8), S(-1.2)))
    overlay(img, (20, 20, 22), scaled_alpha(edge, 0.6))

    # pointer: a groove with a bright inlay from near the centre to the rim;
    # the binary one, whose tick lies low at the right where the knob's
    # shadow falls, reaches on until its tip meets the tick mark
    ca, sa = math.cos(math.radians(angle)), -math.sin(math.radians(angle))
    p0 = (cx + S(3) * ca, cy + S(3) * sa)
    reach = DIAL_TICK_INNER - POINTER_TIP if selected == "bin" else 16.5
    p1 = (cx + S(reach) * ca, cy + S(reach) * sa)
    d = ImageDraw.Draw(img)
    d.line((p0[0] + S(0.5), p0[1] + S(0.8), p1[0] + S(0.5), p1[1] + S(0.8)), fill=(25, 25, 28), width=S(3.2))
    d.line((p0, p1), fill=(255, 160, 50), width=S(2.2))
    tip = S(POINTER_TIP)
    d.ellipse((p1[0] - tip, p1[1] - tip, p1[0] + tip, p1[1] + tip), fill=(255, 200, 110))

    dial_labels(img, selected)
    return img


# ---------------------------------------------------------------------------
# Minimise button (31 x 19 at (204, 18))

MIN_POS = (204, 18)
MIN_SIZE = (31, 19)


def draw_minimise(background, pressed):
    img = background.copy()
    size = img.size
    box = (S(2), S(2.5 + (1 if pressed else 0)), S(29), S(16 + (1 if pressed else 0)))
    m = rounded_mask(size, box, S(4))
    if not pressed:
        overlay(img, (0, 0, 0), scaled_alpha(shifted(m, 0, S(1.5)).filter(ImageFilter.GaussianBlur(S(1.2))), 0.8))
    top, bottom = ((70, 74, 82), (104, 108, 116)) if pressed else ((150, 156, 166), (74, 78, 86))
    img.paste(vertical_gradient(size, top, bottom), (0, 0), m)
    if pressed:
        inner = ImageChops.subtract(m, shifted(m, 0, S(1.5)))
        overlay(img, (0, 0, 0), scaled_alpha(inner.filter(ImageFilter.GaussianBlur(S(0.6))), 0.6))
    else:
        rim = ImageChops.subtract(m, shifted(m, 0, S(1)))
        overlay(img, (255, 255, 255), scaled_alpha(rim, 0.6))
    off = S(1) if pressed else 0
    d = ImageDraw.Draw(img)
    # a bar over a small arrow: "down into the tray"
    ink = (240, 240, 244) if not pressed else (214, 214, 220)
    mx = S(15.5) + off
    d.polygon([(mx - S(4), S(6.2) + off), (mx + S(4), S(6.2) + off), (mx, S(10.2) + off)], fill=ink)
    d.rectangle((mx - S(6), S(11.5) + off, mx + S(6), S(13) + off), fill=ink)
    return img


# ---------------------------------------------------------------------------
# LCD glyphs (21 x 48, dark on the display colour)

GLYPH_W, GLYPH_H = 21, 48

# seven segments: a top, b top right, c bottom right, d bottom, e bottom left,
# f top left, g middle
DIGIT_SEGMENTS = {
    "0": "abcdef", "1": "bc", "2": "abdeg", "3": "abcdg", "4": "bcfg",
    "5": "acdfg", "6": "acdefg", "7": "abc", "8": "abcdefg", "9": "abcdfg",
}


def segment_polygons():
    x0, x1 = 2.0, 19.0      # outer left and right of the digit
    y0, ym, y1 = 5.0, 24.5, 44.0
    t = 4.3                 # stroke thickness
    g = 0.45                # gap between neighbouring segments
    h = t / 2

    def horiz(y):
        return [(x0 + h + g, y), (x0 + t + g, y - h), (x1 - t - g, y - h), (x1 - h - g, y),
                (x1 - t - g, y + h), (x0 + t + g, y + h)]

    def vert(x, ya, yb):
        return [(x, ya + h + g), (x + h, ya + t + g), (x + h, yb - t - g), (x, yb - h - g),
                (x - h, yb - t - g), (x - h, ya + t + g)]

    return {
        "a": horiz(y0 + h), "g": horiz(ym), "d": horiz(y1 - h),
        "f": vert(x0 + h, y0 + h, ym), "b": vert(x1 - h, y0 + h, ym),
        "e": vert(x0 + h, ym, y1 - h), "c": vert(x1 - h, ym, y1 - h),
    }


def glyph_canvas():
    return Image.new("RGB", (S(GLYPH_W), S(GLYPH_H)), LCD_BG)


def finish_glyph(img):
    small = reduce(img)
    # keep the background exactly the display colour: the widget paints
    # empty cells with it and any drift would show as a box around glyphs
    px = small.load()
    for y in range(small.height):
        for x in range(small.width):
            p = px[x, y]
            if all(abs(p[i] - LCD_BG[i]) <= 2 for i in range(3)):
                px[x, y] = LCD_BG
    return small


def draw_digit(ch):
    img = glyph_canvas()
    d = ImageDraw.Draw(img)
    polys = segment_polygons()
    for seg in DIGIT_SEGMENTS[ch]:
        d.polygon([(S(x), S(y)) for x, y in polys[seg]], fill=LCD_INK)
    return finish_glyph(img)


def draw_letter(ch):
    """Plain upright capitals built from straight strokes and rounded
    corners, with the stroke weight of the segments."""
    img = glyph_canvas()
    d = ImageDraw.Draw(img)
    w = S(4.0)
    half = w / 2
    L, R, T, B, M = 4.0, 17.0, 7.0, 42.0, 24.5
    ink = LCD_INK

    def outline(l, t, r, b, rad):
        d.rounded_rectangle((S(l) - half, S(t) - half, S(r) + half, S(b) + half), radius=S(rad), outline=ink,
                            width=w)

    def bar(x0, y0, x1, y1):
        """A straight stroke with square ends, centre line from (x0, y0) to (x1, y1)."""
        d.rectangle((S(min(x0, x1)) - half, S(min(y0, y1)) - half, S(max(x0, x1)) + half,
                     S(max(y0, y1)) + half), fill=ink)

    def erase(x0, y0, x1, y1):
        d.rectangle((x0, y0, x1, y1), fill=LCD_BG)

    if ch == "A":
        outline(L, T, R, B + 12, 6.5)
        erase(0, S(B) + half, img.width, img.height)
        bar(L, M + 2, R, M + 2)
    elif ch == "B":
        outline(L, T, R - 1.2, M, 5.5)
        outline(L, M, R, B, 6.5)
        bar(L, T, L, B)
        bar(L, T, L + 6, T)
        bar(L, M, L + 6, M)
        bar(L, B, L + 6, B)
    elif ch == "C":
        outline(L, T, R, B, 6.5)
        erase(S(R) - w, S(T + 7.5), img.width, S(B - 7.5))
    elif ch == "D":
        outline(L, T, R, B, 7.5)
        bar(L, T, L, B)
        bar(L, T, L + 7, T)
        bar(L, B, L + 7, B)
    elif ch == "E":
        bar(L, T, L, B)
        bar(L, T, R, T)
        bar(L, M, R - 2, M)
        bar(L, B, R, B)
    elif ch == "F":
        bar(L, T, L, B)
        bar(L, T, R, T)
        bar(L, M, R - 2, M)
    return finish_glyph(img)


def draw_minus():
    img = glyph_canvas()
    polys = segment_polygons()
    ImageDraw.Draw(img).polygon([(S(x), S(y)) for x, y in polys["g"]], fill=LCD_INK)
    return finish_glyph(img)


def draw_point():
    img = glyph_canvas()
    ImageDraw.Draw(img).rounded_rectangle((S(8.2), S(39.6), S(12.8), S(44.2)), radius=S(0.8), fill=LCD_INK)
    return finish_glyph(img)


def draw_raised_comma():
    img = glyph_canvas()
    d = ImageDraw.Draw(img)
    d.rounded_rectangle((S(8.4), S(2.5), S(12.8), S(6.9)), radius=S(0.8), fill=LCD_INK)
    d.polygon([(S(11.0), S(6.4)), (S(12.8), S(6.4)), (S(10.2), S(11.5)), (S(8.8), S(11.5))], fill=LCD_INK)
    return finish_glyph(img)


GLYPHS = [("D%d" % i, "digit %d" % i, (lambda c: (lambda: draw_digit(c)))(str(i))) for i in range(10)] + [
    ("DA", "letter A", lambda: draw_letter("A")),
    ("DB", "letter B", lambda: draw_letter("B")),
    ("DC", "letter C", lambda: draw_letter("C")),
    ("DD", "letter D", lambda: draw_letter("D")),
    ("DE", "letter E", lambda: draw_letter("E")),
    ("DFF", "letter F", lambda: draw_letter("F")),
    ("DF", "minus sign", draw_minus),
    ("DP", "decimal point", draw_point),
    ("DQW", "raised comma (thousands mark)", draw_raised_comma),
]


# ---------------------------------------------------------------------------
# Lamps (on the display colour)


def lamp_canvas(w, h):
    return Image.new("RGB", (P(w), P(h)), LCD_BG)


def word_lamp(text):
    """Two Chinese characters in 20 x 11, drawn at the final size so the
    strokes stay on whole pixels."""
    cover = Image.new("L", (P(20), P(11)), 0)
    ImageDraw.Draw(cover).text((P(10), P(5.5)), text, font=font(CJK, P(10)), fill=255, anchor="mm")
    # the thin anti-aliased strokes come out grey; lift their coverage so the
    # words read as dark as the digits
    cover = cover.point(lambda v: int(255 * (v / 255.0) ** 0.55 + 0.5))
    img = lamp_canvas(20, 11)
    img.paste(solid(img.size, LCD_INK), (0, 0), cover)
    return img


def speaker_lamp():
    img = Image.new("RGB", (S(20), S(11)), LCD_BG)
    d = ImageDraw.Draw(img)
    d.rectangle((S(2), S(3.5), S(5), S(7.5)), fill=LCD_INK)
    d.polygon([(S(5), S(3.5)), (S(9), S(0.8)), (S(9), S(10.2)), (S(5), S(7.5))], fill=LCD_INK)
    for r in (3.2, 5.8, 8.4):
        d.arc((S(9.5 - r + 1.5), S(5.5 - r), S(9.5 + r + 1.5), S(5.5 + r)), -45, 45, fill=LCD_INK, width=S(1.1))
    return reduce(img)


HAND = [
    "....................",
    ".........######.....",
    ".########......#.###",
    "#...............####",
    ".#######.......#.###",
    ".......#.###...#.###",
    ".......#....#..#.###",
    ".......#.###...#.###",
    "........#.....#..###",
    ".........#####...###",
    "....................",
]


def hand_lamp():
    """A pointing hand, the grab button: pixel art, since at 20 x 11 a
    drawn outline would blur into a blot."""
    img = lamp_canvas(20, 11)
    d = ImageDraw.Draw(img)
    for y, row in enumerate(HAND):
        for x, cell in enumerate(row):
            if cell == "#":
                layout_pixels(d, (x, y, x, y), LCD_INK)
    return img


def layout_pixels(draw, box, fill):
    """Fills the layout pixels from (x0, y0) to (x1, y1) inclusive: pixel art
    keeps whole layout pixels at every density."""
    x0, y0, x1, y1 = box
    draw.rectangle((P(x0), P(y0), P(x1 + 1) - 1, P(y1 + 1) - 1), fill=fill)


def operator_lamp(op):
    """A 9 x 9 operator sign drawn on whole pixels."""
    img = lamp_canvas(9, 9)
    d = ImageDraw.Draw(img)

    def dots(points, fill):
        for x, y in points:
            layout_pixels(d, (x, y, x, y), fill)

    if op in "+-÷":
        layout_pixels(d, (1, 4, 7, 4), LCD_INK)
    if op == "+":
        layout_pixels(d, (4, 1, 4, 7), LCD_INK)
    if op == "÷":
        dots([(4, 1), (4, 7)], LCD_INK)
        dots([(3, 1), (5, 1), (3, 7), (5, 7), (4, 2), (4, 6)], (110, 128, 134))
    if op == "×":
        for i in range(1, 8):
            dots([(i, i), (8 - i, i)], LCD_INK)
    return img


LAMPS = [
    ("sound_on", "loudspeaker lamp: voice prompts on (20 x 11 at 38, 43)", speaker_lamp),
    ("mem_on", "存储 lamp: memory holds a value (20 x 11 at 68, 43)", lambda: word_lamp("存储")),
    ("error_on", "溢出 lamp: text longer than 14 characters (20 x 11 at 100, 43)", lambda: word_lamp("溢出")),
    ("angle_jd", "角度 lamp: degree mode (20 x 11 at 209, 43)", lambda: word_lamp("角度")),
    ("angle_hd", "弧度 lamp: radian mode (20 x 11 at 209, 43)", lambda: word_lamp("弧度")),
    ("input_hand", "hand: the grab button (20 x 11 at 281, 43)", hand_lamp),
    ("add_on", "+ lamp (9 x 9 at 346, 45)", lambda: operator_lamp("+")),
    ("sub_on", "− lamp (9 x 9 at 358, 45)", lambda: operator_lamp("-")),
    ("sum_on", "× lamp (9 x 9 at 370, 45)", lambda: operator_lamp("×")),
    ("div_on", "÷ lamp (9 x 9 at 382, 45)", lambda: operator_lamp("÷")),
]


# ---------------------------------------------------------------------------
# Icons and menu pictures (RGBA, transparent outside)


def app_icon(px):
    size = (S(px), S(px))
    img = Image.new("RGBA", size, (0, 0, 0, 0))
    u = px / 64.0
    body = rounded_mask(size, (S(8 * u), S(2 * u), S(56 * u), S(62 * u)), S(8 * u))
    img.paste(vertical_gradient(size, (84, 88, 98), (28, 30, 34)).convert("RGBA"), (0, 0), body)
    d = ImageDraw.Draw(img)
    d.rounded_rectangle((S(12 * u), S(7 * u), S(52 * u), S(22 * u)), radius=S(2 * u), fill=(14, 15, 18, 255))
    d.rectangle((S(14 * u), S(9 * u), S(50 * u), S(20 * u)), fill=LCD_BG + (255,))
    if px >= 32:
        fnt = font(LATIN_BOLD, S(9 * u))
        d.text((S(48.5 * u), S(14.8 * u)), "123", font=fnt, fill=LCD_INK + (255,), anchor="rm")
    colours = [(236, 234, 228), (236, 234, 228), (236, 234, 228), (112, 116, 124)]
    for row in range(4):
        for col in range(4):
            x = 13 + col * 10
            y = 27 + row * 8.6
            c = colours[col] if row < 3 or col < 3 else (240, 140, 50)
            if row == 0 and col == 3:
                c = (214, 74, 56)
            d.rounded_rectangle((S(x * u), S(y * u), S((x + 8) * u), S((y + 6.4) * u)), radius=S(1.2 * u),
                                fill=c + (255,))
    return img.resize((P(px), P(px)), Image.LANCZOS)


def menu_picture(kind):
    img = Image.new("RGBA", (S(16), S(16)), (0, 0, 0, 0))
    d = ImageDraw.Draw(img)
    if kind in (0, 1):
        # a window with an arrow going into it: output to the window beneath
        d.rectangle((S(5), S(2), S(15), S(14)), fill=(250, 250, 250, 255), outline=(80, 90, 110, 255), width=S(1))
        d.rectangle((S(5), S(2), S(15), S(4.5)), fill=(70, 110, 190, 255) if kind == 0 else (150, 150, 150, 255))
        arrow = (40, 150, 60, 255) if kind == 0 else (150, 150, 150, 255)
        d.line((S(0.8), S(9), S(9), S(9)), fill=arrow, width=S(2.2))
        d.polygon([(S(8), S(5.5)), (S(12), S(9)), (S(8), S(12.5))], fill=arrow)
        if kind == 1:
            d.line((S(1), S(3), S(7), S(15)), fill=(200, 40, 40, 255), width=S(1.8))
            d.line((S(7), S(3), S(1), S(15)), fill=(200, 40, 40, 255), width=S(1.8))
    else:
        # selected form: a round bullet
        d.ellipse((S(4), S(4), S(12), S(12)), fill=(40, 110, 200, 255), outline=(20, 60, 120, 255), width=S(1))
        d.ellipse((S(5.5), S(5), S(8.5), S(7.5)), fill=(200, 225, 255, 255))
    return img.resize((P(16), P(16)), Image.LANCZOS)


# ---------------------------------------------------------------------------
# Output


def out_dir():
    return OUT if RATIO == 1 else OUT_2X


def save_jpeg(img, name):
    path = os.path.join(out_dir(), name + ".jpg")
    img.convert("RGB").save(path, "JPEG", quality=JPEG_QUALITY, subsampling=0, optimize=True)
    return path


def save_png(img, name):
    path = os.path.join(out_dir(), name + ".png")
    img.save(path, "PNG", optimize=True)
    return path


def face_noise():
    """Fine grain over the whole face, as a photo's sensor noise."""
    return seeded_noise((P(FACE_W), P(FACE_H)), 1400, 5, blur=0.45 * RATIO)


def build_faces(mask):
    base = body_background(mask)
    draw_printing(base)
    draw_display_area(base)

    dial_bg = base.crop((S(DIAL_POS[0]), S(DIAL_POS[1]),
                         S(DIAL_POS[0] + DIAL_SIZE[0]), S(DIAL_POS[1] + DIAL_SIZE[1])))
    min_bg = base.crop((S(MIN_POS[0]), S(MIN_POS[1]), S(MIN_POS[0] + MIN_SIZE[0]), S(MIN_POS[1] + MIN_SIZE[1])))
    dials = {res: reduce(draw_dial(dial_bg, key, angle)) for key, res, angle in DIAL_BASES}
    minimise_up = reduce(draw_minimise(min_bg, False))
    minimise_down = reduce(draw_minimise(min_bg, True))

    faces = {}
    for pressed in (False, True):
        face = base.copy()
        for key in KEYS:
            draw_key(face, key, pressed)
        small = reduce(face)
        if pressed:
            match_key_borders(small, faces[False])
        small.paste(dials["KDEN"], P(DIAL_POS))
        small.paste(minimise_up, P(MIN_POS))
        small = _add_centred(small, Image.merge("RGB", (face_noise(),) * 3))
        # pure white outside the outline again after filtering and grain
        small.paste(solid(small.size, (255, 255, 255)), (0, 0),
                    mask.convert("L").filter(ImageFilter.MinFilter(2 * RATIO + 1)))
        faces[pressed] = small
    return faces, dials, minimise_up, minimise_down


def match_key_borders(pressed, released):
    """A pressed key is shown by pasting its rectangle from the pressed face
    into the released one; giving each rectangle's outermost ring (one layout
    pixel wide) the released colours leaves no seam around the pasted key."""
    for _, kx, ky, kw, kh, _, _, _ in KEYS:
        for box in ((kx, ky, kx + kw, ky + 1), (kx, ky + kh - 1, kx + kw, ky + kh),
                    (kx, ky, kx + 1, ky + kh), (kx + kw - 1, ky, kx + kw, ky + kh)):
            box = P(box)
            pressed.paste(released.crop(box), box[:2])


def outline_from_jpeg(path):
    """Pixels that a white-key scan of the decoded JPEG would count as inside."""
    img = Image.open(path).convert("RGB")
    return sum(1 for p in img.getdata() if p != (255, 255, 255))


def render_set(ratio):
    """Draws and saves every picture at `ratio`; returns the README entries."""
    global RATIO
    RATIO = ratio
    os.makedirs(out_dir(), exist_ok=True)
    entries = []

    def record(path, size, role):
        entries.append((os.path.basename(path), size, role))

    mask = make_mask()
    check_mask(mask)
    record(save_png(mask, "MAIN_MASK"), mask.size,
           "outline mask (`Image1`): white (255,255,255) outside the calculator, black inside; "
           "scanned by the outline routine")

    faces, dials, minimise_up, minimise_down = build_faces(mask)
    record(save_jpeg(faces[False], "MAIN_UP"), faces[False].size, "released face (`Image2`)")
    down = faces[True].crop(P((0, PRESSED_TOP, FACE_W, FACE_H)))
    record(save_jpeg(down, "MAIN_DOWN"), down.size,
           "pressed face from face row 138 down (`Image3` at 0, 138): every key pushed in")
    roles = {"KHEX": "hexadecimal", "KDEN": "decimal (shown at start)", "KOCX": "octal", "KBIN": "binary"}
    for _, res, _ in DIAL_BASES:
        record(save_jpeg(dials[res], res), dials[res].size, "radix dial `Image5`, pointer at " + roles[res])

    for name, role, fn in GLYPHS:
        g = fn()
        assert g.size == P((GLYPH_W, GLYPH_H))
        record(save_png(g, name), g.size, "LCD glyph: " + role)
    for name, role, fn in LAMPS:
        lamp = fn()
        record(save_png(lamp, name), lamp.size, "lamp: " + role)
    record(save_png(minimise_up, "Image7"), minimise_up.size, "minimise-to-tray button, released (`Image7`, 204, 18)")
    record(save_png(minimise_down, "Image8"), minimise_down.size, "minimise-to-tray button, pressed (`Image8`, 204, 18)")
    for i, role in enumerate(("output to the window beneath on", "output to the window beneath off",
                              "the selected output form")):
        pic = menu_picture(i)
        record(save_png(pic, "menu%d" % i), pic.size, "display menu image list, picture %d: %s" % (i, role))
    for px in (16, 32, 64):
        icon = app_icon(px)
        record(save_png(icon, "icon_%d" % px), icon.size, "window and notification-area icon")
    return entries, mask


def main():
    entries, mask = render_set(1)
    stray = outline_from_jpeg(os.path.join(OUT, "MAIN_UP.jpg"))
    dark = sum(1 for p in mask.getdata() if p == 0)
    entries_2x, _ = render_set(2)
    write_readme(entries, entries_2x, stray - dark)
    write_qrc(entries, "pictures.qrc", "/pictures", "pictures")
    write_qrc(entries_2x, "pictures2x.qrc", "/pictures2x", "pictures2x")
    print("wrote %d pictures to %s and %d to %s" % (len(entries), OUT, len(entries_2x), OUT_2X))
    print("MAIN_UP.jpg: %d non-white pixels, mask: %d dark pixels" % (stray, dark))


def write_readme(entries, entries_2x, jpeg_fringe):
    lines = [
        "# Calculator pictures",
        "",
        "Generated by `resources/generate_pictures.py` (Debian python3-pil and the",
        "DejaVu and WenQuanYi Micro Hei fonts: `scripts/deps assets`). Do not edit",
        "these files by hand; change the script and run it again. Every file is",
        "named after its resource or control; `resources/pictures.qrc` embeds them",
        "under the prefix `/pictures` (for example `:/pictures/MAIN_UP.jpg`).",
        "",
        "| File | Pixels | Bytes | Role |",
        "|---|---|---|---|",
    ]
    for name, size, role in entries:
        nbytes = os.path.getsize(os.path.join(OUT, name))
        lines.append("| %s | %d × %d | %d | %s |" % (name, size[0], size[1], nbytes, role))
    lines += [
        "",
        "## Outline",
        "",
        "The window outline comes from `MAIN_MASK.png`, a lossless two-colour",
        "picture: pure white (255, 255, 255) outside the calculator, black inside.",
        "Rows 0 and 438 are white, row 1 is black from x = 164 to 265, row 11 from",
        "26 to 404, and from row 429 down there are two feet (row 437: 24 … 39 and",
        "391 … 406). The generator checks these rows and runs the outline scan over",
        "the mask, which must cover exactly its black pixels.",
        "",
        "`MAIN_UP.jpg` is also white outside the body, but JPEG ringing leaves a",
        "fringe of near-white pixels along the edge (%d pixels beyond the mask's" % jpeg_fringe,
        "count in this build), so the outline must be taken from the mask, never",
        "from the face. Inside the outline the face's body colour reaches one",
        "pixel past the edge, so no white shows along the window's border.",
        "",
        "The glyphs and lamps have their background exactly RGB(198, 234, 244),",
        "the display colour, so an empty cell and a glyph's margin match.",
        "",
        "## The 2x set",
        "",
        "`resources/pictures2x/` holds the same pictures drawn at twice the pixel",
        "density for scaled displays, embedded by `resources/pictures2x.qrc` under",
        "the prefix `/pictures2x`. Each is exactly twice the size of its 1x",
        "picture and shows the same layout. Its mask follows the curved corners",
        "at the finer pixels; its pinned rows (0, 1, 11, 429 to 438) are the 1x",
        "rows doubled. Lamps drawn as pixel art keep whole layout pixels.",
        "",
        "| File | Pixels | Bytes |",
        "|---|---|---|",
    ]
    for name, size, _ in entries_2x:
        nbytes = os.path.getsize(os.path.join(OUT_2X, name))
        lines.append("| %s | %d × %d | %d |" % (name, size[0], size[1], nbytes))
    lines.append("")
    with open(os.path.join(OUT, "README.md"), "w", encoding="utf-8") as f:
        f.write("\n".join(lines))


def write_qrc(entries, qrc_name, prefix, folder):
    lines = ["<!DOCTYPE RCC>", '<RCC version="1.0">', '  <qresource prefix="%s">' % prefix]
    for name, _, _ in entries:
        lines.append('    <file alias="%s">%s/%s</file>' % (name, folder, name))
    lines += ["  </qresource>", "</RCC>", ""]
    with open(os.path.join(HERE, qrc_name), "w", encoding="utf-8") as f:
        f.write("\n".join(lines))


if __name__ == "__main__":
    sys.exit(main())
