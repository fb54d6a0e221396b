"""Draws one manifest row from its style: panels, buttons, icons, backdrops, badges and the like."""
import math
import random
import re
import zlib

from . import glyphs
from .canvas import Canvas, bevel, hexagon, star_points
from .palette import ELEMENT_GLYPH, ELEMENTS, RARITY, color, luminance, rgba, shade, under_white

INK = (40, 34, 30, 255)


def seeded(name):
    return random.Random(zlib.crc32(name.encode()))


def trailing_number(name, default=1):
    m = re.search(r"(\d+)(?!.*\d)", name)
    return int(m.group(1)) if m else default


def render(style, w, h, name):
    kind, _, arg = style.partition(":")
    c = Canvas(w, h)
    DRAWERS[kind](c, arg, name)
    return c.image()


# --- panels, plates, buttons, bars -------------------------------------------------------------

# Plates and buttons carry white titles and figures: even their lightest part stays dark enough for
# 3:1 against white (a luminance of 0.2 gives 4.2:1 before the thin gloss along the top edge).
PLATE_LUMINANCE = 0.2

def _panel(c, arg, name):
    # "colour" or "colour:line|line": a panel that carries its own message (the picture is the text).
    arg, _, message = arg.partition(":")
    base = color(arg)
    r = min(14, c.w / 6, c.h / 4)
    top, bottom = rgba(shade(base, 1.15)), rgba(shade(base, 0.9))
    c.shadowed(lambda: c.gradient_rect(1, 1, c.w - 1, c.h - 2, top, bottom, r, rgba(shade(base, 0.45)), 1.5),
               0, 1)
    inset = min(5, c.w / 10, c.h / 10)
    if arg not in ("tan", "sand"):  # texts run over the mid-tone panels, where a light rim would cut through them
        c.rounded(1 + inset, 1 + inset, c.w - 1 - inset, c.h - 2 - inset, max(1, r - inset), None,
                  rgba(shade(base, 1.4), 160), 1)
    if message:
        lines = message.split("|")
        step = (c.h - 4 * inset) / len(lines)
        size = min(c.fit_text(line, c.w - 6 * inset, step * 0.7) for line in lines)
        for i, line in enumerate(lines):
            c.text(c.w / 2, 2 * inset + step * (i + 0.5), line, size, rgba((255, 255, 255)), rgba(shade(base, 0.3)), size / 8)


def _defeat(c, arg, name):
    """The lost battle's panel: where a win shows its trophy under a golden light, a broken sword lies
    under a dim red one, named under it, all in the upper part that the reward rows leave free."""
    _panel(c, arg, name)
    s, cx, cy = 112, c.w / 2, 69  # about the win emblem's size, at its centre on its panel
    c.glow(cx, cy, 64, color("red"), 0.6)
    c.shadowed(lambda: glyphs.draw(c, "broken_sword", cx - s / 2, cy - s / 2, cx + s / 2, cy + s / 2, color("bronze")),
               0, 0.6, 80)
    _word(c, "DEFEAT", shade(color("red"), 1.3), cx, 142, c.w * 0.6, 26)


def _plate(c, arg, name):
    if arg == "light":  # a backdrop behind pictures, never under text
        base = color(arg)
        top, bottom = bevel(base)
        gloss = 50
    else:
        base = under_white(color(arg), PLATE_LUMINANCE)
        top, bottom = rgba(base), rgba(shade(base, 0.7))
        gloss = 30
    c.gradient_rect(0.5, 0.5, c.w - 0.5, c.h - 0.5, top, bottom, min(c.h / 2, 8), rgba(shade(base, 0.45)), 1)
    c.rounded(2, 1.5, c.w - 2, max(4, c.h * 0.3), min(c.h / 4, 5), rgba((255, 255, 255), gloss))
    if arg in ("red", "grey") and c.w <= 24:  # small badges carry a mark
        c.text(c.w / 2, c.h / 2, "+" if arg == "red" else "\u2713", c.h * 0.7, (255, 255, 255, 255))


# Some buttons' white titles carry an outline in a colour of their own (red-brown on the popup
# buttons, orange on the gold ones), about as light as a plate: it is read as the letters' colour, so
# those buttons ("colour:deep") are dark enough for white and outline together.
DEEP_LUMINANCE = 0.045


def _button(c, arg, name):
    # "colour", with ":deep" and ":down" (pressed) after it as wanted.
    # Buttons carry white titles, so they keep to the plates' darkness (their gloss stays thin).
    parts = arg.split(":")
    base = under_white(color(parts[0]), DEEP_LUMINANCE if "deep" in parts else PLATE_LUMINANCE)
    down = "down" in parts
    if down:
        base = shade(base, 0.75)
    top, bottom = rgba(base), rgba(shade(base, 0.7))
    if down:
        top, bottom = bottom, top
    c.shadowed(lambda: c.gradient_rect(1, 1, c.w - 1, c.h - 2, top, bottom, (c.h - 3) / 2,
                                       rgba(shade(base, 0.4)), 1.2), 0, 0 if down else 1.2)
    if not down:
        c.rounded(4, 2.5, c.w - 4, max(5, c.h * 0.3), (c.h / 2 - 3) / 2, rgba((255, 255, 255), 30))


def _bar(c, arg, name):
    if arg == "track":
        c.gradient_rect(0, 0, c.w, c.h, rgba((50, 40, 36)), rgba((90, 78, 70)), c.h / 2, rgba((30, 24, 20)), 1)
    elif arg in ("top", "bottom"):
        base = (118, 76, 44)
        top, bottom = (rgba(shade(base, 1.3)), rgba(shade(base, 0.8))) if arg == "top" else (
            rgba(shade(base, 0.95)), rgba(shade(base, 0.65)))
        c.gradient_rect(0, 0, c.w, c.h, top, bottom, 0)
        y = c.h - 2 if arg == "top" else 1
        c.line([(0, y), (c.w, y)], rgba((230, 180, 90)), 1.2)
    elif arg == "timing":
        c.gradient_rect(0, 0, c.w, c.h, rgba((60, 50, 46)), rgba((30, 26, 24)), c.h / 2, rgba((240, 200, 110)), 1.5)
        for i in range(1, 10):
            x = c.w * i / 10
            c.line([(x, c.h * 0.3), (x, c.h * 0.7)], rgba((255, 255, 255), 60), 1)
    elif arg == "hit":
        c.gradient_rect(0, 0, c.w, c.h, rgba((255, 220, 90)), rgba((230, 140, 30)), c.h / 2, rgba((120, 60, 10)), 1)
        c.rounded(c.w * 0.4, 1, c.w * 0.6, c.h - 1, 2, rgba((255, 255, 255), 160))
    elif arg == "stripes":
        c.gradient_rect(0, 0, c.w, c.h, rgba((120, 210, 90)), rgba((60, 150, 50)), 0)
        for x in range(-int(c.h), int(c.w) + int(c.h), 8):
            c.polygon([(x, c.h), (x + 4, c.h), (x + 4 + c.h, 0), (x + c.h, 0)], rgba((255, 255, 255), 60))
    elif arg == "glow":
        c.gradient_rect(0, 0, c.w, c.h, rgba((255, 210, 80), 0), rgba((255, 160, 40), 110), 0)
    else:
        base = color(arg)
        top, bottom = bevel(base)
        c.gradient_rect(0, 0, c.w, c.h, top, bottom, c.h / 2, rgba(shade(base, 0.5)), 0.8)
        c.rounded(c.h / 4, c.h * 0.15, c.w - c.h / 4, c.h * 0.45, c.h / 5, rgba((255, 255, 255), 80))


def _line(c, arg, name):
    if arg == "dots":
        for x in range(0, int(c.w), 6):
            c.ellipse(x, 0, x + 2, 2, rgba((150, 110, 70)))
    else:
        c.rounded(0, 0, c.w, c.h, 0, rgba(color(arg), 200))


def _glow(c, arg, name):
    rgb = RARITY[trailing_number(name)] if arg == "rarity" else color(arg)
    c.glow(c.w / 2, c.h / 2, min(c.w, c.h) / 2, rgb, 0.9 if arg != "soft" else 0.35)


def _rays(c, arg, name):
    rgb = color(arg)
    cx, cy, r = c.w / 2, c.h / 2, min(c.w, c.h) / 2
    layer_c = Canvas(c.w, c.h)
    for i in range(12):
        a0, a1 = math.radians(i * 30), math.radians(i * 30 + 12)
        layer_c.polygon([(cx, cy), (cx + r * math.cos(a0), cy + r * math.sin(a0)),
                         (cx + r * math.cos(a1), cy + r * math.sin(a1))], rgba(rgb, 120))
    c.paste(layer_c.img)
    c.glow(cx, cy, r * 0.7, shade(rgb, 1.3), 0.9)


def _dot(c, arg, name):
    c.glow(c.w / 2, c.h / 2, min(c.w, c.h) / 2, color(arg), 1.0)
    c.ellipse(c.w * 0.3, c.h * 0.3, c.w * 0.7, c.h * 0.7, rgba(shade(color(arg), 1.4)))


def _text(c, arg, name):
    words, _, col = arg.rpartition(":")
    _word(c, words, color(col), c.w / 2, c.h / 2, c.w - 4, c.h - 4)


def _word(c, words, rgb, cx, cy, max_w, max_h):
    """Words as large as the box holds, in their colour with a darker outline and a soft shadow."""
    size = c.fit_text(words, max_w, max_h)
    c.shadowed(lambda: c.text(cx, cy, words, size, rgba(rgb), rgba(shade(rgb, 0.35)), size / 9), 0, 1)


def _rating(c, arg, name):
    """The timing rating shown over the battle's backdrop, whatever that is: light letters in a dark
    outline on a dark plate rimmed in the rating's colour."""
    words, _, col = arg.rpartition(":")
    rgb = color(col)
    radius = c.h / 2
    c.rounded(0.5, 0.5, c.w - 0.5, c.h - 0.5, radius, rgba(color("slate"), 225), rgba(rgb), 1.2)
    size = c.fit_text(words, c.w - 2 * radius, c.h - 3)
    c.text(c.w / 2, c.h / 2, words, size, rgba(shade(rgb, 1.5)), rgba(INK[:3]), size / 10)


def _digit(c, arg, name):
    d = str(trailing_number(name, 0) % 10)
    c.shadowed(lambda: c.text(c.w / 2, c.h / 2, d, c.h * 0.85, rgba((255, 214, 70)), rgba((150, 60, 10)),
                              c.h / 14), 0, 1)


def _star(c, arg, name):
    on, col = arg.split(":")
    rgb = color(col)
    s = min(c.w, c.h)
    cx, cy = c.w / 2, c.h / 2
    if on == "on":
        c.shadowed(lambda: glyphs.draw(c, "star", cx - s / 2, cy - s / 2, cx + s / 2, cy + s / 2, rgb), 0, 0.5)
    else:
        c.polygon(star_points(cx, cy, s * 0.48, s * 0.2), rgba((90, 80, 70), 150), rgba((60, 50, 44)), s / 18)


def _icon(c, arg, name):
    glyph, col = arg.split(":")[:2]
    rgb = color(col)
    pad = min(c.w, c.h) * 0.06
    c.shadowed(lambda: glyphs.draw(c, glyph, pad, pad, c.w - pad, c.h - pad, rgb), 0, 0.6, 80)


def _round(c, arg, name):
    glyph, col = arg.split(":")
    rgb = color(col)
    s = min(c.w, c.h)
    cx, cy = c.w / 2, c.h / 2
    top, bottom = bevel(rgb)

    def body():
        c.gradient_rect(cx - s / 2 + 1, cy - s / 2 + 1, cx + s / 2 - 1, cy + s / 2 - 1, top, bottom, s / 2,
                        rgba(shade(rgb, 0.4)), 1.2)
        glyphs.draw(c, glyph, cx - s * 0.3, cy - s * 0.3, cx + s * 0.3, cy + s * 0.3, (250, 250, 250))
    c.shadowed(body, 0, 1)


def _ring(c, arg, name):
    rgb = color(arg)
    c.rounded(1, 1, c.w - 1, c.h - 1, 8, None, rgba(rgb), 2.5)


def _element(c, arg, name, size=None, cy=None):
    element = trailing_number(name.replace("_big", ""))
    rgb = ELEMENTS.get(element, ELEMENTS[6])
    s = size or min(c.w, c.h)
    cx, cy = c.w / 2, cy or c.h / 2
    if arg == "corner":
        # A counter writes its figure over the picture's top right corner: the orb keeps to the lower left.
        s = min(c.w, c.h) * 0.8
        cx, cy = s / 2 + 0.5, c.h - s / 2 - 0.5
    top, bottom = bevel(rgb)

    def body():
        c.gradient_rect(cx - s / 2 + 0.5, cy - s / 2 + 0.5, cx + s / 2 - 0.5, cy + s / 2 - 0.5, top, bottom, s / 2,
                        INK, max(0.8, s / 24))
        glyphs.draw(c, ELEMENT_GLYPH[element], cx - s * 0.32, cy - s * 0.32, cx + s * 0.32, cy + s * 0.32,
                    shade(rgb, 1.5))
    c.shadowed(body, 0, 0.6)


def _product(c, arg, name):
    kind = trailing_number(name)
    if 8 <= kind <= 12:
        # The mall lays element icons lower than the others: the orb keeps to the upper part so
        # that it ends above the cell's price button.
        return _element(c, "", "power%d" % (kind - 7), size=c.w * 0.72, cy=c.h * 0.42)
    table = {1: ("crystal", "purple"), 2: ("potion", "red"), 3: ("chest", "gold"), 4: ("chest", "blue"),
             5: ("potion", "purple"), 6: ("potion", "green"), 13: ("potion", "gold"), 15: ("soul", "blue"),
             16: ("dust", "teal")}
    glyph, col = table.get(kind, ("question", "grey"))
    c.glow(c.w / 2, c.h / 2, c.w / 2, shade(color(col), 1.3), 0.5)
    _icon(c, "%s:%s" % (glyph, col), name)


def _attack(c, arg, name):
    kind = trailing_number(name)
    glyph, col = {1: ("sword", "red"), 2: ("arrow_right", "green"), 3: ("star", "blue")}.get(kind, ("question", "grey"))
    s = min(c.w, c.h)
    c.ellipse(0.3, 0.3, s - 0.3, s - 0.3, rgba(color(col)), INK, 0.6)
    glyphs.draw(c, glyph, s * 0.18, s * 0.18, s * 0.82, s * 0.82, (250, 250, 250))


def _rarity(c, arg, name):
    rarity = trailing_number(name)
    rgb = RARITY[rarity]
    c.gradient_rect(0.5, 0.5, c.w - 0.5, c.h - 0.5, rgba(shade(rgb, 1.2)), rgba(shade(rgb, 0.75)), c.h / 2, INK, 0.8)
    step = (c.w - 6) / 5
    for i in range(rarity):
        x = 3 + step * (i + 0.5) + step * (5 - rarity) / 2
        c.polygon(star_points(x, c.h / 2, step * 0.5, step * 0.22), rgba((255, 236, 120)), INK, 0.4)


def _hex(c, arg, name):
    cx, cy = c.w / 2, c.h / 2
    if arg == "plain":
        c.polygon(hexagon(cx, cy, c.w / 2 - 1, c.h / 2 - 1), rgba((238, 226, 200)), rgba((150, 110, 70)), 1.5)
        return
    rarity = trailing_number(name.split("_bg")[0].split("_animal")[0])
    rgb = RARITY[rarity]
    if arg == "rarity":
        c.polygon(hexagon(cx, cy, c.w / 2 - 1, c.h / 2 - 1), rgba(shade(rgb, 1.5), 220))
        c.glow(cx, cy, c.w * 0.45, shade(rgb, 1.2), 0.6)
    else:
        c.polygon(hexagon(cx, cy, c.w / 2 - 1, c.h / 2 - 1), None, rgba(rgb), 3)
        for x, y in hexagon(cx, cy, c.w / 2 - 1, c.h / 2 - 1):
            c.polygon(star_points(x, y, 4, 1.6, 4), rgba(shade(rgb, 1.5)))


def _frame(c, arg, name):
    if arg == "level":
        level = trailing_number(name, 0)
        rgb = [(160, 160, 170), (84, 168, 72), (232, 178, 44)][min(2, level)]
        c.rounded(1, 1, c.w - 1, c.h - 1, 10, None, rgba(rgb), 3)
        c.rounded(3.5, 3.5, c.w - 3.5, c.h - 3.5, 8, None, rgba(shade(rgb, 1.4), 160), 1)
        return
    rgb = (253, 120, 40) if arg == "rlight" else (120, 190, 255)
    for i in range(6):
        c.rounded(i, i, c.w - i, c.h - i, 8, None, rgba(rgb, 220 - i * 35), 1)


def _card(c, arg, name):
    if arg in ("front",):
        c.gradient_rect(2, 2, c.w - 2, c.h - 2, rgba((252, 246, 230)), rgba((226, 208, 176)), 6)
    elif arg in ("back", "recipeback"):
        rgb = (70, 90, 160) if arg == "back" else (130, 80, 40)
        c.gradient_rect(2, 2, c.w - 2, c.h - 2, rgba(shade(rgb, 1.2)), rgba(shade(rgb, 0.7)), 6, INK, 1)
        glyphs.draw(c, "question" if arg == "back" else "book", c.w * 0.25, c.h * 0.3, c.w * 0.75, c.h * 0.7,
                    shade(rgb, 1.6))
    else:
        rgb = {"border": (150, 110, 60), "recipe": (120, 80, 160)}[arg]
        c.rounded(1, 1, c.w - 1, c.h - 1, 7, None, rgba(rgb), 3)
        c.rounded(3.5, 3.5, c.w - 3.5, c.h - 3.5, 5, None, rgba(shade(rgb, 1.5), 180), 1)


def _tint(c, arg, name):
    c.rounded(0, 0, c.w, c.h, 6, rgba(color(arg), 120))


def _badge(c, arg, name):
    rgb = (70, 160, 70) if arg == "good" else (180, 50, 50)
    c.gradient_rect(0.5, 0.5, c.w - 0.5, c.h - 0.5, rgba(shade(rgb, 1.3)), rgba(shade(rgb, 0.7)), 5, INK, 0.8)


def _bubble(c, arg, name):
    # White, so the orange monster descriptions on it keep 3:1 as well as the dark speeches do.
    body, rim = (255, 255, 255), (150, 110, 70)
    c.shadowed(lambda: c.rounded(1, 1, c.w - 1, c.h - 8, 10, rgba(body), rgba(rim), 1.5), 0, 1)
    c.polygon([(c.w - 30, c.h - 9), (c.w - 14, c.h - 9), (c.w - 10, c.h - 1)], rgba(body))


def _lock(c, arg, name):
    # Only the padlock, high in the frame: the slot's dark panel under the label is the plate it reads on.
    s = min(c.w, c.h) * 0.45
    glyphs.draw(c, "lock", c.w / 2 - s / 2, c.h * 0.42 - s / 2, c.w / 2 + s / 2, c.h * 0.42 + s / 2, color("gold"))


def _chest(c, arg, name):
    style, state = arg.split(":")
    body = {"plain": (150, 92, 46), "gold": (220, 170, 40), "rune": (70, 100, 170)}[style]
    trim = (240, 200, 70) if style != "gold" else (255, 240, 160)
    w, h = c.w, c.h
    x0, x1 = w * 0.08, w * 0.92
    y_lid, y_mid, y1 = h * (0.2 if state == "closed" else 0.42), h * 0.5, h * 0.92
    if state == "open":
        c.glow(w / 2, y_mid, w * 0.45, (255, 240, 170), 0.9)
        c.polygon([(x0, y_mid), (x0 + w * 0.05, h * 0.12), (x1 - w * 0.05, h * 0.12), (x1, y_mid)],
                  rgba(shade(body, 0.7)), INK, max(1, w / 60))
    c.gradient_rect(x0, y_mid, x1, y1, rgba(shade(body, 1.1)), rgba(shade(body, 0.7)), w * 0.04, INK, max(1, w / 60))
    if state == "closed":
        c.gradient_rect(x0, y_lid, x1, y_mid + h * 0.02, rgba(shade(body, 1.3)), rgba(shade(body, 0.9)), w * 0.12,
                        INK, max(1, w / 60))
    for x in (x0 + w * 0.12, x1 - w * 0.18):
        c.rounded(x, y_lid if state == "closed" else y_mid, x + w * 0.06, y1, 0, rgba(trim), INK, max(0.5, w / 120))
    c.rounded(w * 0.44, y_mid - h * 0.06, w * 0.56, y_mid + h * 0.1, w * 0.02, rgba(trim), INK, max(0.5, w / 90))
    if style == "rune":
        c.polygon(hexagon(w / 2, (y_mid + y1) / 2 + h * 0.05, w * 0.08, h * 0.08), rgba((170, 220, 255)))


# The island screen writes each element's name in white over the island's top; a top lighter than
# this would swallow the white letters (a luminance of 0.45 still gives 2:1 before their dark outline).
ISLAND_TOP_LUMINANCE = 0.45


def _island_top(rgb, factor, limit):
    """The element colour lightened by the factor, or less (down to darker) where that would pass the limit."""
    while factor > 0.5 and luminance(shade(rgb, factor)) > limit:
        factor -= 0.02
    return shade(rgb, factor)


def _island(c, arg, name):
    element = int(arg)
    rgb = ELEMENTS[element]
    w, h = c.w, c.h
    c.glow(w / 2, h * 0.45, w * 0.48, shade(rgb, 1.4), 0.35)
    c.polygon([(w * 0.08, h * 0.5), (w * 0.92, h * 0.5), (w * 0.65, h * 0.95), (w * 0.4, h * 0.98)],
              rgba((120, 90, 60)), INK, 1)
    c.ellipse(w * 0.05, h * 0.36, w * 0.95, h * 0.64, rgba(_island_top(rgb, 1.15, ISLAND_TOP_LUMINANCE * 0.8)), INK, 1)
    c.ellipse(w * 0.12, h * 0.4, w * 0.88, h * 0.58, rgba(_island_top(rgb, 1.4, ISLAND_TOP_LUMINANCE)))
    glyphs.draw(c, ELEMENT_GLYPH[element], w * 0.32, h * 0.02, w * 0.68, h * 0.46, shade(rgb, 1.1))


def _tower(c, arg, name):
    index = trailing_number(name)
    rgb = ELEMENTS[(index - 1) % 5 + 1] if index < 100 else (110, 70, 160)
    # Near-black stone: the floors' white and rarity-coloured monster names and mid-grey level names are
    # written on the wall, which must stay dark and plain enough under all of them.
    stone = shade((150, 140, 130), 0.16 + 0.02 * (index % 3))
    w, h = c.w, c.h
    # The wall spans what a floor lays on it: from the floor-number plate's edge on the left to past
    # the end of a name on the right-hand side (names start 129 points in and may take 70).
    x0, x1 = w * 0.09, w * 0.95
    if arg == "top":
        c.gradient_rect(x0, h * 0.4, x1, h, rgba(shade(stone, 1.2)), rgba(shade(stone, 0.85)), 0, INK, 1.5)
        c.polygon([(w * 0.1, h * 0.42), (w / 2, h * 0.02), (w * 0.9, h * 0.42)], rgba(rgb), INK, 1.5)
        c.polygon([(w / 2, h * 0.02), (w * 0.9, h * 0.42), (w * 0.6, h * 0.42)], rgba(shade(rgb, 0.75)))
        c.rounded(w * 0.42, h * 0.58, w * 0.58, h * 0.85, 6, rgba((250, 220, 120)), INK, 1)
    elif arg == "center":
        c.gradient_rect(x0, 0, x1, h, rgba(shade(stone, 1.05)), rgba(shade(stone, 0.85)), 0, INK, 1.5)
        for row in range(4):  # courses of stone, faint so that the names over them keep an even ground
            y = h * row / 4
            c.line([(x0, y), (x1, y)], rgba(shade(stone, 1.08)), 1)
        c.rounded(x0, h * 0.9, x1, h, 0, rgba(rgb))
    else:
        c.polygon([(x0 - w * 0.06, h), (x0, h * 0.1), (x1, h * 0.1), (min(w, x1 + w * 0.06), h)], rgba(shade(stone, 0.9)), INK, 1.5)
        c.rounded(w * 0.4, h * 0.4, w * 0.6, h, 10, rgba((70, 50, 40)), INK, 1)
        c.rounded(x0, h * 0.06, x1, h * 0.16, 0, rgba(rgb))


def _towerbtn(c, arg, name):
    index = trailing_number(name)
    rgb = ELEMENTS[(index - 1) % 5 + 1] if index < 100 else (110, 70, 160)
    w, h = c.w, c.h
    if arg == "closed":
        rgb = shade((120, 120, 120), 1.0)
    c.polygon([(w * 0.5, h * 0.04), (w * 0.8, h * 0.3), (w * 0.2, h * 0.3)], rgba(rgb), INK, 1.2)
    c.gradient_rect(w * 0.25, h * 0.3, w * 0.75, h * 0.96, rgba(shade(rgb, 1.3)), rgba(shade(rgb, 0.7)), 2, INK, 1.2)
    for y in (0.45, 0.62, 0.79):
        c.rounded(w * 0.44, h * y, w * 0.56, h * (y + 0.08), 2, rgba((255, 230, 140) if arg == "open" else (60, 60, 60)))
    label = "\u221e" if index >= 100 else str(index)
    c.text(w / 2, h * 0.2, label, h * 0.12, rgba((255, 255, 255)), INK, 0.8)
    if arg == "closed":
        glyphs.draw(c, "lock", w * 0.35, h * 0.55, w * 0.65, h * 0.85, color("gold"))


# Light grey (170) reads at 3:1 on a luminance up to 0.1; the band stays well under that, as small
# letters blend into their ground at their edges.
TAB_BAND_LUMINANCE = 0.045


def _tab(c, arg, name):
    parts = arg.split(":")
    state = parts[-1] if parts[-1] in ("normal", "selected", "disabled") else "normal"
    topic = parts[0] if parts[0] not in ("normal", "selected", "disabled") else None
    w, h = c.w, c.h
    base = (120, 78, 46) if state != "selected" else (214, 140, 50)
    if state == "disabled":
        base = (110, 110, 110)
    c.gradient_rect(1, 2, w - 1, h - 1, rgba(shade(base, 1.25)), rgba(shade(base, 0.8)), 8, INK, 1)
    if topic is None:
        glyph = {1: "bolt", 2: "flask", 3: "tower", 4: "door", 5: "crystal"}[trailing_number(name)]
        col = "white" if state != "disabled" else "grey"
        # The bar writes each tab's title, light grey or near white, over the lowest third: a dark band
        # there keeps it readable, and the pictogram sits higher, clear of the title.
        band = under_white(shade(base, 0.55), TAB_BAND_LUMINANCE)
        c.gradient_rect(2, h * 0.66, w - 2, h - 2, rgba(band), rgba(shade(band, 0.8)), 6)
        s, cy = min(w, h) * 0.5, h * 0.37
    else:
        glyph = {"me": "person", "friend": "heart", "msg": "book", "daily": "check", "notice": "info"}[topic]
        col = "white"
        s, cy = min(w, h) * 0.6, h / 2
    glyphs.draw(c, glyph, w / 2 - s / 2, cy - s / 2, w / 2 + s / 2, cy + s / 2,
                color(col) if state != "selected" else (255, 250, 220))


# The special boxes carry a pictogram instead of a tower number: "normal:door" or "selected:door".
TAB_GLYPH_COLOURS = {"star_plus": (196, 150, 40), "door": (60, 130, 120)}


def _tabtower(c, arg, name):
    state, _, glyph = arg.partition(":")
    index = trailing_number(name.replace("_sel", ""))
    if glyph:
        rgb = TAB_GLYPH_COLOURS[glyph]
    else:
        rgb = ELEMENTS[(index - 1) % 5 + 1] if index < 100 else (110, 70, 160)
    if state == "normal":
        rgb = shade(rgb, 0.7)
    c.gradient_rect(1, 1, c.w - 1, c.h - 1, rgba(shade(rgb, 1.2)), rgba(shade(rgb, 0.8)), 6, INK, 1)
    if glyph:
        s = c.h * 0.7
        glyphs.draw(c, glyph, c.w / 2 - s / 2, c.h / 2 - s / 2, c.w / 2 + s / 2, c.h / 2 + s / 2, (255, 250, 220))
    else:
        c.text(c.w / 2, c.h / 2, "\u221e" if index >= 100 else "T%d" % index, c.h * 0.5, rgba((255, 255, 255)), INK, 0.8)


def _share(c, arg, name):
    letter, col = arg.split(":")
    rgb = color(col)
    c.gradient_rect(1, 1, c.w - 1, c.h - 1, rgba(shade(rgb, 1.2)), rgba(shade(rgb, 0.8)), c.w * 0.22, INK, 1)
    c.text(c.w / 2, c.h / 2, letter, c.h * 0.6, rgba((255, 255, 255)))


def _file(c, arg, name):
    c.polygon([(4, 1), (c.w - 10, 1), (c.w - 4, 7), (c.w - 4, c.h - 1), (4, c.h - 1)], rgba((250, 250, 250)),
              rgba((120, 120, 130)), 1)
    size = c.fit_text(arg, c.w - 10, c.h * 0.35)
    c.rounded(2, c.h * 0.45, c.w - 2, c.h * 0.85, 2, rgba((58, 128, 216)))
    c.text(c.w / 2, c.h * 0.65, arg, size, rgba((255, 255, 255)))


# A ranking row's medal hangs over its row's top-left corner by this share of its height; the rows lie
# closer than that, so the ribbons start below it and never reach under the row above.
MEDAL_OVERHANG = 0.14


def _medal(c, arg, name):
    rgb = color(arg)
    s = min(c.w, c.h)
    top = s * MEDAL_OVERHANG
    m = s - top  # the ribbons and the disc, in the square below the overhang
    c.polygon([(s * 0.3, top), (s * 0.45, top + m * 0.4), (s * 0.2, top + m * 0.4)], rgba((214, 62, 52)))
    c.polygon([(s * 0.7, top), (s * 0.55, top + m * 0.4), (s * 0.8, top + m * 0.4)], rgba((58, 128, 216)))
    c.ellipse(s / 2 - m * 0.36, top + m * 0.3, s / 2 + m * 0.36, top + m * 0.98, rgba(rgb), INK, 1)
    c.text(s / 2, top + m * 0.64, {"gold": "1", "silver": "2", "bronze": "3"}[arg], m * 0.36, rgba((255, 255, 255)), INK, 0.8)


def _mask(c, arg, name):
    c.rounded(0, 0, c.w, c.h, c.h / 2, rgba((255, 255, 255)))


def _spinner(c, arg, name):
    cx, cy, r = c.w / 2, c.h / 2, min(c.w, c.h) / 2 - 1
    for i in range(12):
        a = math.radians(i * 30)
        alpha = int(60 + 195 * i / 11)
        c.line([(cx + r * 0.45 * math.cos(a), cy + r * 0.45 * math.sin(a)), (cx + r * math.cos(a), cy + r * math.sin(a))],
               rgba((90, 90, 100), alpha), r * 0.22)


def _strip(c, arg, name):
    frame = trailing_number(name)
    if arg == "run":
        c.rounded(0, c.h * 0.3, c.w, c.h * 0.7, c.h * 0.2, rgba((90, 70, 50)))
        x = (frame - 1) / 44 * (c.w - c.h)
        glyphs.draw(c, "soul", x, 0, x + c.h, c.h, (120, 180, 250))
    else:
        alpha = int(255 * (0.5 + 0.5 * math.cos(2 * math.pi * (frame - 1) / 45)))
        c.polygon(star_points(c.w / 2, c.h / 2, c.h * 0.48, c.h * 0.2), rgba((255, 220, 90), alpha))


def _clouds(c, arg, name):
    rnd = seeded(name)
    for _ in range(9):
        x, y = rnd.uniform(0, c.w), rnd.uniform(c.h * 0.3, c.h * 0.7)
        r = rnd.uniform(14, 30)
        for dx in (-0.6, 0, 0.6):
            for xx in (x + dx * r, x + dx * r - c.w, x + dx * r + c.w):  # repeat across the edge: it scrolls
                c.ellipse(xx - r * 0.7, y - r * 0.45, xx + r * 0.7, y + r * 0.45, rgba((255, 255, 255), 150))


def _pointer(c, arg, name):
    c.polygon([(0, 0), (c.w, 0), (c.w / 2, c.h * 0.45)], rgba((255, 255, 255)), INK, 0.8)
    c.rounded(c.w / 2 - 1, c.h * 0.4, c.w / 2 + 1, c.h, 1, rgba((255, 255, 255)), INK, 0.4)


def _flag(c, arg, name):
    c.polygon([(2, 4), (c.w - 2, 4), (c.w - 8, c.h * 0.5), (c.w - 2, c.h - 4), (2, c.h - 4)],
              rgba((190, 60, 50)), INK, 1)


def _npc(c, arg, name):
    w, h = c.w, c.h
    c.ellipse(w * 0.2, h * 0.55, w * 0.8, h * 1.05, rgba((90, 120, 200)), INK, 1.5)
    c.ellipse(w * 0.22, h * 0.15, w * 0.78, h * 0.6, rgba((250, 220, 190)), INK, 1.5)
    c.polygon([(w * 0.15, h * 0.25), (w * 0.5, -h * 0.05), (w * 0.85, h * 0.25)], rgba((120, 70, 170)), INK, 1.5)
    for x in (0.38, 0.62):
        c.ellipse(w * (x - 0.05), h * 0.33, w * (x + 0.05), h * 0.41, INK)
    c.draw.arc(c.box(w * 0.4, h * 0.38, w * 0.6, h * 0.5), 20, 160, fill=INK, width=c.p(1.5))


def _skill(c, arg, name):
    skill = trailing_number(name)
    rnd = seeded(name)
    rgb = ELEMENTS[skill % 5 + 1]
    glyph = ["sword", "shield", "heart", "bolt", "soul", "star", "fire", "drop", "leaf", "rock", "crystal",
             "clock", "potion", "key"][skill % 14]
    c.gradient_rect(0.5, 0.5, c.w - 0.5, c.h - 0.5, rgba(shade(rgb, 1.25)), rgba(shade(rgb, 0.7)), 4, INK, 0.8)
    pad = c.w * (0.14 + rnd.uniform(0, 0.04))
    glyphs.draw(c, glyph, pad, pad, c.w - pad, c.h - pad, (255, 250, 235))


def _rune(c, arg, name):
    if arg == "empty":
        rgb = (58, 128, 216) if trailing_number(name) == 1 else (214, 62, 52)
        c.polygon(hexagon(c.w / 2, c.h / 2, c.w * 0.44, c.h * 0.48), rgba((60, 56, 60), 120), rgba(rgb), 1.5)
        return
    rune = trailing_number(name)
    rarity = (rune - 1) % 5 + 1 if rune < 100 else 5
    rgb = RARITY[rarity]
    core = ELEMENTS[rune % 5 + 1]
    c.polygon(hexagon(c.w / 2, c.h / 2, c.w * 0.46, c.h * 0.5), rgba(shade(rgb, 0.8)), INK, 1)
    c.polygon(hexagon(c.w / 2, c.h / 2, c.w * 0.32, c.h * 0.35), rgba(shade(core, 1.1)))
    label = "RST"[rune % 3] if rune >= 100 else "ABCDEFGHJKLMNPQRSTUVWXYZ"[rune % 24]
    c.text(c.w / 2, c.h / 2, label, c.h * 0.32, rgba((255, 255, 255)), INK, 0.8)


def _passed(c, arg, name):
    tower = trailing_number(name)
    rgb = ELEMENTS[(tower - 1) % 5 + 1]
    w, h = c.w, c.h
    c.glow(w / 2, h * 0.45, w * 0.45, shade(rgb, 1.3), 0.7)
    glyphs.draw(c, "tower", w * 0.36, h * 0.08, w * 0.64, h * 0.58, rgb)
    c.gradient_rect(w * 0.08, h * 0.6, w * 0.92, h * 0.86, rgba((236, 80, 60)), rgba((170, 40, 30)), 8, INK, 1.2)
    c.text(w / 2, h * 0.73, "Tower %d cleared!" % tower, h * 0.09, rgba((255, 245, 220)), INK, 1.2)
    for i, x in enumerate((0.3, 0.5, 0.7)):
        c.polygon(star_points(w * x, h * (0.5 if i != 1 else 0.46), 12, 5), rgba((255, 214, 70)), INK, 1)


def _award(c, arg, name):
    """Achievement pictures: a medal whose colour and emblem change with the achievement."""
    key = trailing_number(name, zlib.crc32(name.encode()))
    rgb = [RARITY[2], RARITY[3], RARITY[4], RARITY[5], color("gold"), color("red")][key % 6]
    glyph = ["trophy", "sword", "star", "crystal", "heart", "tower", "flask", "chest", "bolt", "shield"][key % 10]
    s = min(c.w, c.h)
    c.polygon([(s * 0.28, 0), (s * 0.44, s * 0.36), (s * 0.2, s * 0.36)], rgba(shade(rgb, 0.7)))
    c.polygon([(s * 0.72, 0), (s * 0.56, s * 0.36), (s * 0.8, s * 0.36)], rgba(shade(rgb, 0.7)))
    top, bottom = bevel(rgb)
    c.gradient_rect(s * 0.1, s * 0.2, s * 0.9, s * 0.98, top, bottom, s * 0.4, INK, 1)
    glyphs.draw(c, glyph, s * 0.28, s * 0.38, s * 0.72, s * 0.82, (255, 250, 235))


DRAWERS = {
    "panel": _panel, "defeat": _defeat, "plate": _plate, "button": _button, "bar": _bar, "line": _line, "glow": _glow, "rays": _rays,
    "dot": _dot, "text": _text, "rating": _rating, "digit": _digit, "star": _star, "icon": _icon, "round": _round, "ring": _ring,
    "element": _element, "product": _product, "attack": _attack, "rarity": _rarity, "hex": _hex, "frame": _frame,
    "card": _card, "tint": _tint, "badge": _badge, "bubble": _bubble, "lock": _lock, "chest": _chest,
    "island": _island, "tower": _tower, "towerbtn": _towerbtn, "tab": _tab, "tabtower": _tabtower, "share": _share,
    "file": _file, "medal": _medal, "mask": _mask, "spinner": _spinner, "strip": _strip, "clouds": _clouds,
    "pointer": _pointer, "award": _award, "passed": _passed, "flag": _flag, "npc": _npc, "skill": _skill, "rune": _rune,
}
