"""Simple bold pictograms drawn into a box, readable down to 20 points."""
import math

from .canvas import hexagon, star_points
from .palette import rgba, shade

WHITE = (255, 255, 255, 255)
INK = (40, 34, 30, 255)


def draw(c, name, x0, y0, x1, y1, rgb):
    """Draws pictogram `name` filling the box in colour rgb with a dark outline."""
    w, h = x1 - x0, y1 - y0
    s = min(w, h)
    cx, cy = (x0 + x1) / 2, (y0 + y1) / 2
    fill = rgba(rgb)
    light = rgba(shade(rgb, 1.4))
    ow = max(0.6, s / 18)
    fn = GLYPHS.get(name)
    if fn is None:
        c.text(cx, cy, name[:2].upper(), s * 0.55, fill, INK, ow)
        return
    fn(c, cx, cy, s, fill, light, ow)


def _star(c, cx, cy, s, fill, light, ow):
    c.polygon(star_points(cx, cy, s * 0.48, s * 0.2), fill, INK, ow)
    c.polygon(star_points(cx, cy - s * 0.05, s * 0.22, s * 0.09), light)


def _heart(c, cx, cy, s, fill, light, ow):
    pts = []
    for i in range(60):
        t = 2 * math.pi * i / 60
        x = 16 * math.sin(t) ** 3
        y = -(13 * math.cos(t) - 5 * math.cos(2 * t) - 2 * math.cos(3 * t) - math.cos(4 * t))
        pts.append((cx + x * s / 36, cy + y * s / 36 + s * 0.03))
    c.polygon(pts, fill, INK, ow)


def _sword(c, cx, cy, s, fill, light, ow):
    r = s * 0.45
    blade = [(cx - r * 0.75, cy + r * 0.55), (cx + r * 0.65, cy - r * 0.85), (cx + r * 0.85, cy - r * 0.65),
             (cx - r * 0.55, cy + r * 0.75)]
    c.polygon(blade, (230, 230, 240, 255), INK, ow)
    c.line([(cx - r * 0.85, cy + r * 0.25), (cx - r * 0.25, cy + r * 0.85)], INK, s * 0.16)
    c.line([(cx - r * 0.82, cy + r * 0.28), (cx - r * 0.28, cy + r * 0.82)], fill, s * 0.1)
    c.line([(cx - r * 0.65, cy + r * 0.65), (cx - r * 0.95, cy + r * 0.95)], fill, s * 0.12)


def _broken_sword(c, cx, cy, s, fill, light, ow):
    """A sword snapped in two: the hilt half leans upright, its point lies fallen beside it."""
    steel, gleam = (196, 200, 212, 255), (240, 242, 248, 255)

    def placed(points, angle, ox, oy):
        # Points of an upright sword (x across, y down the blade, in sizes of the box) turned and moved.
        a = math.radians(angle)
        return [(cx + (ox + x * math.cos(a) - y * math.sin(a)) * s, cy + (oy + x * math.sin(a) + y * math.cos(a)) * s)
                for x, y in points]

    hilt = (20, -0.1, -0.07)
    c.polygon(placed([(-0.1, 0.16), (-0.1, -0.16), (-0.05, -0.24), (-0.01, -0.15), (0.04, -0.27), (0.1, -0.18),
                      (0.1, 0.16)], *hilt), steel, INK, ow)
    c.line(placed([(-0.035, 0.13), (-0.035, -0.14)], *hilt), gleam, s * 0.04)
    c.polygon(placed([(-0.055, 0.2), (0.055, 0.2), (0.055, 0.42), (-0.055, 0.42)], *hilt), shade_rgba(fill, 0.7), INK, ow)
    c.polygon(placed([(-0.27, 0.14), (0.27, 0.14), (0.23, 0.23), (-0.23, 0.23)], *hilt), fill, INK, ow)
    pommel = placed([(0, 0.46)], *hilt)[0]
    c.ellipse(pommel[0] - s * 0.07, pommel[1] - s * 0.07, pommel[0] + s * 0.07, pommel[1] + s * 0.07, fill, INK, ow)
    point = (100, 0.13, 0.34)
    c.polygon(placed([(-0.1, 0.04), (-0.1, -0.24), (0, -0.42), (0.1, -0.24), (0.1, 0.0), (0.05, 0.08), (0.01, -0.01),
                      (-0.04, 0.1)], *point), steel, INK, ow)
    c.line(placed([(-0.035, 0.02), (-0.035, -0.22)], *point), gleam, s * 0.04)


def _shield(c, cx, cy, s, fill, light, ow):
    r = s * 0.45
    pts = [(cx - r * 0.85, cy - r * 0.8), (cx + r * 0.85, cy - r * 0.8), (cx + r * 0.8, cy + r * 0.1),
           (cx, cy + r), (cx - r * 0.8, cy + r * 0.1)]
    c.polygon(pts, fill, INK, ow)
    c.polygon([(cx, cy - r * 0.6), (cx + r * 0.55, cy - r * 0.6), (cx + r * 0.5, cy + r * 0.05), (cx, cy + r * 0.65)],
              light)


def _crystal(c, cx, cy, s, fill, light, ow):
    r = s * 0.46
    pts = [(cx, cy - r), (cx + r * 0.7, cy - r * 0.25), (cx + r * 0.45, cy + r * 0.8), (cx - r * 0.45, cy + r * 0.8),
           (cx - r * 0.7, cy - r * 0.25)]
    c.polygon(pts, fill, INK, ow)
    c.polygon([(cx, cy - r), (cx + r * 0.7, cy - r * 0.25), (cx, cy - r * 0.05), (cx - r * 0.7, cy - r * 0.25)], light)


def _shard(c, cx, cy, s, fill, light, ow):
    r = s * 0.3
    for dx, dy, k in ((-0.45, 0.2, 0.8), (0.4, 0.25, 0.7), (0.0, -0.25, 1.0)):
        x, y = cx + dx * s, cy + dy * s
        c.polygon([(x, y - r * k), (x + r * 0.6 * k, y), (x, y + r * k), (x - r * 0.6 * k, y)], fill, INK, ow)


def _plus(c, cx, cy, s, fill, light, ow):
    a, b = s * 0.44, s * 0.14
    pts = [(cx - b, cy - a), (cx + b, cy - a), (cx + b, cy - b), (cx + a, cy - b), (cx + a, cy + b), (cx + b, cy + b),
           (cx + b, cy + a), (cx - b, cy + a), (cx - b, cy + b), (cx - a, cy + b), (cx - a, cy - b), (cx - b, cy - b)]
    c.polygon(pts, fill, INK, ow)


def _minus(c, cx, cy, s, fill, light, ow):
    c.rounded(cx - s * 0.44, cy - s * 0.14, cx + s * 0.44, cy + s * 0.14, s * 0.05, fill, INK, ow)


def _arrow(direction):
    def fn(c, cx, cy, s, fill, light, ow):
        r = s * 0.45
        base = [(r, 0), (0, -r * 0.8), (0, -r * 0.35), (-r, -r * 0.35), (-r, r * 0.35), (0, r * 0.35), (0, r * 0.8)]
        ang = {"right": 0, "down": 90, "left": 180, "up": 270}[direction]
        ca, sa = math.cos(math.radians(ang)), math.sin(math.radians(ang))
        c.polygon([(cx + x * ca - y * sa, cy + x * sa + y * ca) for x, y in base], fill, INK, ow)
    return fn


def _check(c, cx, cy, s, fill, light, ow):
    pts = [(cx - s * 0.42, cy), (cx - s * 0.12, cy + s * 0.32), (cx + s * 0.44, cy - s * 0.3)]
    c.line(pts, INK, s * 0.24)
    c.line(pts, fill, s * 0.15)


def _cross(c, cx, cy, s, fill, light, ow):
    r = s * 0.34
    for a, b in (((cx - r, cy - r), (cx + r, cy + r)), ((cx - r, cy + r), (cx + r, cy - r))):
        c.line([a, b], INK, s * 0.24)
    for a, b in (((cx - r, cy - r), (cx + r, cy + r)), ((cx - r, cy + r), (cx + r, cy - r))):
        c.line([a, b], fill, s * 0.15)


def _potion(c, cx, cy, s, fill, light, ow):
    r = s * 0.32
    c.rounded(cx - s * 0.1, cy - s * 0.46, cx + s * 0.1, cy - s * 0.2, s * 0.03, (170, 120, 70, 255), INK, ow)
    c.ellipse(cx - r, cy - r * 0.6, cx + r, cy + r * 1.35, (235, 240, 245, 255), INK, ow)
    c.ellipse(cx - r * 0.8, cy - r * 0.05, cx + r * 0.8, cy + r * 1.15, fill)
    c.ellipse(cx - r * 0.5, cy, cx - r * 0.15, cy + r * 0.35, (255, 255, 255, 200))


def _chest(c, cx, cy, s, fill, light, ow):
    c.rounded(cx - s * 0.44, cy - s * 0.3, cx + s * 0.44, cy + s * 0.36, s * 0.06, (160, 100, 50, 255), INK, ow)
    c.rounded(cx - s * 0.44, cy - s * 0.3, cx + s * 0.44, cy - s * 0.02, s * 0.06, (186, 124, 64, 255), INK, ow)
    c.rounded(cx - s * 0.08, cy - s * 0.08, cx + s * 0.08, cy + s * 0.12, s * 0.02, fill, INK, ow * 0.7)


def _lock(c, cx, cy, s, fill, light, ow):
    c.ellipse(cx - s * 0.24, cy - s * 0.44, cx + s * 0.24, cy + s * 0.04, None, INK, s * 0.14)
    c.ellipse(cx - s * 0.24, cy - s * 0.44, cx + s * 0.24, cy + s * 0.04, None, (200, 200, 210, 255), s * 0.08)
    c.rounded(cx - s * 0.36, cy - s * 0.14, cx + s * 0.36, cy + s * 0.44, s * 0.06, fill, INK, ow)
    c.ellipse(cx - s * 0.06, cy + s * 0.04, cx + s * 0.06, cy + s * 0.16, INK)


def _key(c, cx, cy, s, fill, light, ow):
    c.ellipse(cx - s * 0.44, cy - s * 0.2, cx - s * 0.04, cy + s * 0.2, fill, INK, ow)
    c.ellipse(cx - s * 0.32, cy - s * 0.08, cx - s * 0.16, cy + s * 0.08, INK)
    c.rounded(cx - s * 0.06, cy - s * 0.06, cx + s * 0.44, cy + s * 0.06, s * 0.02, fill, INK, ow)
    c.rounded(cx + s * 0.24, cy, cx + s * 0.32, cy + s * 0.2, s * 0.01, fill, INK, ow * 0.8)


def _gear(c, cx, cy, s, fill, light, ow):
    pts = []
    for i in range(32):
        a = 2 * math.pi * i / 32
        r = s * (0.46 if (i // 2) % 2 == 0 else 0.34)
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    c.polygon(pts, fill, INK, ow)
    c.ellipse(cx - s * 0.13, cy - s * 0.13, cx + s * 0.13, cy + s * 0.13, (250, 250, 250, 255), INK, ow)


def _speaker(off):
    def fn(c, cx, cy, s, fill, light, ow):
        x = cx - s * 0.12
        c.polygon([(x - s * 0.3, cy - s * 0.14), (x - s * 0.1, cy - s * 0.14), (x + s * 0.14, cy - s * 0.38),
                   (x + s * 0.14, cy + s * 0.38), (x - s * 0.1, cy + s * 0.14), (x - s * 0.3, cy + s * 0.14)],
                  fill, INK, ow)
        if off:
            _cross(c, cx + s * 0.28, cy, s * 0.45, (220, 60, 50, 255), light, ow)
        else:
            for r in (0.2, 0.34):
                c.draw.arc(c.box(x + s * 0.14 - s * r, cy - s * r, x + s * 0.14 + s * r, cy + s * r), -50, 50,
                           fill=INK, width=max(1, c.p(s * 0.07)))
    return fn


def _note(off):
    def fn(c, cx, cy, s, fill, light, ow):
        c.ellipse(cx - s * 0.36, cy + s * 0.12, cx - s * 0.06, cy + s * 0.38, fill, INK, ow)
        c.ellipse(cx + s * 0.08, cy + s * 0.04, cx + s * 0.38, cy + s * 0.3, fill, INK, ow)
        c.line([(cx - s * 0.08, cy + s * 0.24), (cx - s * 0.08, cy - s * 0.36), (cx + s * 0.36, cy - s * 0.44),
                (cx + s * 0.36, cy + s * 0.16)], INK, s * 0.08)
        if off:
            c.line([(cx - s * 0.44, cy - s * 0.44), (cx + s * 0.44, cy + s * 0.44)], (220, 60, 50, 255), s * 0.1)
    return fn


def _mark_on(fill):
    """The colour of a letter on a disc: white on dark discs, ink on light ones (a white disc)."""
    return INK if sum(fill[:3]) > 600 else WHITE


def _info(c, cx, cy, s, fill, light, ow):
    c.ellipse(cx - s * 0.44, cy - s * 0.44, cx + s * 0.44, cy + s * 0.44, fill, INK, ow)
    c.text(cx, cy + s * 0.02, "i", s * 0.62, _mark_on(fill))


def _question(c, cx, cy, s, fill, light, ow):
    c.ellipse(cx - s * 0.44, cy - s * 0.44, cx + s * 0.44, cy + s * 0.44, fill, INK, ow)
    c.text(cx, cy + s * 0.02, "?", s * 0.62, _mark_on(fill))


def _trophy(c, cx, cy, s, fill, light, ow):
    c.ellipse(cx - s * 0.42, cy - s * 0.36, cx - s * 0.12, cy - s * 0.02, None, INK, s * 0.06)
    c.ellipse(cx + s * 0.12, cy - s * 0.36, cx + s * 0.42, cy - s * 0.02, None, INK, s * 0.06)
    c.polygon([(cx - s * 0.28, cy - s * 0.42), (cx + s * 0.28, cy - s * 0.42), (cx + s * 0.2, cy + s * 0.04),
               (cx, cy + s * 0.14), (cx - s * 0.2, cy + s * 0.04)], fill, INK, ow)
    c.rounded(cx - s * 0.06, cy + s * 0.1, cx + s * 0.06, cy + s * 0.3, 0, fill, INK, ow * 0.8)
    c.rounded(cx - s * 0.24, cy + s * 0.28, cx + s * 0.24, cy + s * 0.42, s * 0.03, fill, INK, ow)
    c.polygon(star_points(cx, cy - s * 0.2, s * 0.12, s * 0.05), light)


def _clock(c, cx, cy, s, fill, light, ow):
    c.ellipse(cx - s * 0.44, cy - s * 0.44, cx + s * 0.44, cy + s * 0.44, (250, 250, 250, 255), fill, s * 0.08)
    c.line([(cx, cy - s * 0.28), (cx, cy), (cx + s * 0.2, cy + s * 0.1)], INK, s * 0.07)


def _book(c, cx, cy, s, fill, light, ow):
    c.rounded(cx - s * 0.36, cy - s * 0.44, cx + s * 0.36, cy + s * 0.44, s * 0.05, fill, INK, ow)
    c.rounded(cx - s * 0.24, cy - s * 0.3, cx + s * 0.24, cy - s * 0.1, s * 0.02, (250, 240, 210, 255))
    c.text(cx, cy + s * 0.16, "?", s * 0.3, (250, 240, 210, 255))


def _person(c, cx, cy, s, fill, light, ow):
    c.ellipse(cx - s * 0.18, cy - s * 0.42, cx + s * 0.18, cy - s * 0.06, fill, INK, ow)
    c.draw.pieslice(c.box(cx - s * 0.38, cy - s * 0.02, cx + s * 0.38, cy + s * 0.74), 180, 360, fill=fill,
                    outline=INK, width=max(1, c.p(ow)))


def _folder(c, cx, cy, s, fill, light, ow):
    c.rounded(cx - s * 0.44, cy - s * 0.3, cx - s * 0.04, cy - s * 0.1, s * 0.04, fill, INK, ow)
    c.rounded(cx - s * 0.44, cy - s * 0.2, cx + s * 0.44, cy + s * 0.36, s * 0.05, fill, INK, ow)


def _picture(c, cx, cy, s, fill, light, ow):
    c.rounded(cx - s * 0.44, cy - s * 0.34, cx + s * 0.44, cy + s * 0.34, s * 0.05, (250, 250, 250, 255), fill, ow)
    c.polygon([(cx - s * 0.36, cy + s * 0.26), (cx - s * 0.1, cy - s * 0.06), (cx + s * 0.06, cy + s * 0.1),
               (cx + s * 0.18, cy), (cx + s * 0.36, cy + s * 0.26)], fill)
    c.ellipse(cx + s * 0.12, cy - s * 0.26, cx + s * 0.26, cy - s * 0.12, fill)


def _refresh(c, cx, cy, s, fill, light, ow):
    c.draw.arc(c.box(cx - s * 0.36, cy - s * 0.36, cx + s * 0.36, cy + s * 0.36), 20, 320, fill=fill,
               width=max(1, c.p(s * 0.12)))
    c.polygon([(cx + s * 0.44, cy - s * 0.3), (cx + s * 0.18, cy - s * 0.04), (cx + s * 0.42, cy + s * 0.04)], fill)


def _bolt(c, cx, cy, s, fill, light, ow):
    c.polygon([(cx + s * 0.08, cy - s * 0.46), (cx - s * 0.3, cy + s * 0.06), (cx - s * 0.02, cy + s * 0.06),
               (cx - s * 0.1, cy + s * 0.46), (cx + s * 0.3, cy - s * 0.08), (cx + s * 0.02, cy - s * 0.08)],
              fill, INK, ow)


def _fire(c, cx, cy, s, fill, light, ow):
    pts = [(cx, cy - s * 0.46), (cx + s * 0.16, cy - s * 0.16), (cx + s * 0.3, cy - s * 0.28),
           (cx + s * 0.36, cy + s * 0.12), (cx + s * 0.2, cy + s * 0.42), (cx - s * 0.2, cy + s * 0.42),
           (cx - s * 0.36, cy + s * 0.1), (cx - s * 0.22, cy - s * 0.2), (cx - s * 0.1, cy - s * 0.06)]
    c.polygon(pts, fill, INK, ow)
    c.polygon([(cx, cy - s * 0.06), (cx + s * 0.16, cy + s * 0.2), (cx + s * 0.08, cy + s * 0.38),
               (cx - s * 0.08, cy + s * 0.38), (cx - s * 0.16, cy + s * 0.2)], (255, 220, 90, 255))


def _drop(c, cx, cy, s, fill, light, ow):
    pts = [(cx, cy - s * 0.46)]
    for i in range(25):
        a = math.pi * (i / 24) - math.pi
        pts.append((cx + s * 0.3 * math.cos(a + math.pi / 2 + math.pi / 2),
                    cy + s * 0.14 - s * 0.3 * math.sin(a)))
    c.polygon(pts, fill, INK, ow)
    c.ellipse(cx - s * 0.16, cy + s * 0.02, cx - s * 0.04, cy + s * 0.2, (255, 255, 255, 210))


def _leaf(c, cx, cy, s, fill, light, ow):
    pts = []
    for i in range(30):
        t = math.pi * i / 29
        pts.append((cx - s * 0.42 + s * 0.84 * i / 29, cy - s * 0.28 * math.sin(t)))
    for i in range(30):
        t = math.pi * (29 - i) / 29
        pts.append((cx - s * 0.42 + s * 0.84 * (29 - i) / 29, cy + s * 0.28 * math.sin(t)))
    rot = [(cx + (x - cx) * 0.8 - (y - cy) * 0.6, cy + (x - cx) * 0.6 + (y - cy) * 0.8) for x, y in pts]
    c.polygon(rot, fill, INK, ow)
    c.line([(cx - s * 0.3, cy - s * 0.22), (cx + s * 0.3, cy + s * 0.22)], shade_rgba(fill, 0.6), s * 0.05)


def shade_rgba(fill, f):
    return tuple(int(v * f) for v in fill[:3]) + (255,)


def _rock(c, cx, cy, s, fill, light, ow):
    c.polygon([(cx - s * 0.42, cy + s * 0.32), (cx - s * 0.32, cy - s * 0.12), (cx - s * 0.06, cy - s * 0.36),
               (cx + s * 0.3, cy - s * 0.24), (cx + s * 0.44, cy + s * 0.1), (cx + s * 0.3, cy + s * 0.36)],
              fill, INK, ow)
    c.polygon([(cx - s * 0.32, cy - s * 0.12), (cx - s * 0.06, cy - s * 0.36), (cx + s * 0.04, cy - s * 0.06)], light)


def _soul(c, cx, cy, s, fill, light, ow):
    pts = [(cx, cy - s * 0.44), (cx + s * 0.3, cy - s * 0.1), (cx + s * 0.26, cy + s * 0.26),
           (cx + s * 0.1, cy + s * 0.44), (cx, cy + s * 0.3), (cx - s * 0.1, cy + s * 0.44),
           (cx - s * 0.26, cy + s * 0.26), (cx - s * 0.3, cy - s * 0.1)]
    c.polygon(pts, fill, INK, ow)
    c.ellipse(cx - s * 0.14, cy - s * 0.12, cx - s * 0.04, cy + s * 0.02, INK)
    c.ellipse(cx + s * 0.04, cy - s * 0.12, cx + s * 0.14, cy + s * 0.02, INK)


def _dust(c, cx, cy, s, fill, light, ow):
    # The lower right stays clear: reward cards lay the amount there, over the picture.
    for dx, dy, r in ((-0.22, 0.14, 0.16), (0.04, 0.3, 0.12), (0.12, -0.18, 0.2)):
        c.polygon(star_points(cx + dx * s, cy + dy * s, r * s * 1.3, r * s * 0.45, 4), fill, INK, ow * 0.8)


def _tower(c, cx, cy, s, fill, light, ow):
    w = s * 0.5
    c.rounded(cx - w * 0.45, cy - s * 0.24, cx + w * 0.45, cy + s * 0.46, s * 0.03, fill, INK, ow)
    for i in range(3):
        x = cx - w * 0.45 + i * w * 0.35
        c.rounded(x, cy - s * 0.4, x + w * 0.2, cy - s * 0.22, 0, fill, INK, ow)
    c.rounded(cx - w * 0.12, cy + s * 0.2, cx + w * 0.12, cy + s * 0.46, s * 0.05, INK)


def _summon(c, cx, cy, s, fill, light, ow):
    r = s * 0.44
    c.ellipse(cx - r, cy - r * 0.5, cx + r, cy + r * 0.5, rgba((255, 255, 255), 60), fill, ow * 2)
    c.polygon(star_points(cx, cy, r * 0.35, r * 0.15, 6), fill)
    _plus(c, cx, cy - r * 0.02, s * 0.3, (255, 255, 255, 255), light, ow * 0.6)


def _flask(c, cx, cy, s, fill, light, ow):
    c.polygon([(cx - s * 0.1, cy - s * 0.42), (cx + s * 0.1, cy - s * 0.42), (cx + s * 0.1, cy - s * 0.1),
               (cx + s * 0.36, cy + s * 0.38), (cx - s * 0.36, cy + s * 0.38), (cx - s * 0.1, cy - s * 0.1)],
              (235, 240, 245, 255), INK, ow)
    c.polygon([(cx - s * 0.2, cy + s * 0.08), (cx + s * 0.2, cy + s * 0.08), (cx + s * 0.32, cy + s * 0.34),
               (cx - s * 0.32, cy + s * 0.34)], fill)


def _door(c, cx, cy, s, fill, light, ow):
    c.rounded(cx - s * 0.3, cy - s * 0.44, cx + s * 0.3, cy + s * 0.44, s * 0.06, fill, INK, ow)
    c.ellipse(cx + s * 0.1, cy, cx + s * 0.2, cy + s * 0.1, (250, 220, 90, 255))


def _infinity(c, cx, cy, s, fill, light, ow):
    pts = [(cx + s * 0.42 * math.cos(t) / (1 + math.sin(t) ** 2),
            cy + s * 0.42 * math.sin(t) * math.cos(t) / (1 + math.sin(t) ** 2)) for t in
           [2 * math.pi * i / 60 for i in range(61)]]
    c.line(pts, INK, s * 0.2)
    c.line(pts, fill, s * 0.12)


def _star_plus(c, cx, cy, s, fill, light, ow):
    _star(c, cx - s * 0.06, cy + s * 0.04, s * 0.86, fill, light, ow)
    _plus(c, cx + s * 0.3, cy - s * 0.3, s * 0.36, (90, 190, 80, 255), light, ow * 0.7)


def _hexagon(c, cx, cy, s, fill, light, ow):
    c.polygon(hexagon(cx, cy, s * 0.42, s * 0.46), fill, INK, ow)


GLYPHS = {
    "star": _star, "heart": _heart, "sword": _sword, "broken_sword": _broken_sword, "shield": _shield, "crystal": _crystal, "shard": _shard,
    "plus": _plus, "minus": _minus, "arrow_left": _arrow("left"), "arrow_right": _arrow("right"),
    "arrow_up": _arrow("up"), "arrow_down": _arrow("down"), "check": _check, "cross": _cross, "potion": _potion,
    "chest": _chest, "lock": _lock, "key": _key, "gear": _gear, "speaker": _speaker(False),
    "speaker_off": _speaker(True), "note": _note(False), "note_off": _note(True), "info": _info,
    "question": _question, "trophy": _trophy, "clock": _clock, "book": _book, "person": _person,
    "folder": _folder, "picture": _picture, "refresh": _refresh, "bolt": _bolt, "fire": _fire, "drop": _drop,
    "leaf": _leaf, "rock": _rock, "soul": _soul, "dust": _dust, "tower": _tower, "summon": _summon,
    "flask": _flask, "door": _door, "infinity": _infinity, "star_plus": _star_plus, "hexagon": _hexagon,
}
