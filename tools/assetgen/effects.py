"""Battle effect frames: each key is a short sequence whose pictures move from the first frame to the last."""
import math

from .canvas import Canvas, hexagon, star_points
from .palette import rgba, shade
from .styles import seeded

PALETTES = {
    "heal": ((140, 255, 120), (255, 255, 220)), "soul": ((90, 170, 255), (220, 240, 255)),
    "shield": ((250, 200, 60), (255, 250, 210)), "death": ((120, 50, 170), (30, 10, 40)),
    "fire": ((255, 110, 30), (255, 230, 110)), "ice": ((110, 200, 255), (240, 250, 255)),
    "arrow": ((240, 200, 80), (255, 255, 230)), "bomb": ((255, 140, 40), (110, 100, 96)),
    "last": ((230, 40, 40), (255, 220, 100)), "melee": ((230, 60, 50), (255, 245, 235)),
    "magic": ((190, 90, 240), (255, 200, 250)), "angry": ((255, 40, 30), (255, 160, 120)),
}


def frame(style, w, h, name, n, count):
    _, palette, motion = style.split(":")
    main, light = PALETTES[palette]
    t = (n - 1) / max(1, count - 1)
    c = Canvas(w, h)
    cx, cy, r = w / 2, h / 2, min(w, h) / 2
    rnd = seeded(name.rsplit("_", 1)[0])  # the same particles in every frame of a key, so they move smoothly
    fade = 1.0 - max(0.0, (t - 0.6) / 0.4)
    MOTIONS[motion](c, cx, cy, r, t, fade, main, light, rnd)
    return c.image()


def _particles(c, cx, cy, r, t, fade, main, light, rnd, count=14, outward=True, size=0.08):
    for _ in range(count):
        a = rnd.uniform(0, 2 * math.pi)
        d0 = rnd.uniform(0.05, 0.3)
        d1 = rnd.uniform(0.6, 0.95)
        d = d0 + (d1 - d0) * (t if outward else 1 - t)
        x, y = cx + r * d * math.cos(a), cy + r * d * math.sin(a)
        s = r * size * (1.2 - 0.6 * t)
        c.polygon(star_points(x, y, s, s * 0.4, 4, rnd.uniform(0, 90)), rgba(light, int(255 * fade)))


def sparkle(c, cx, cy, r, t, fade, main, light, rnd):
    c.glow(cx, cy, r * (0.5 + 0.4 * t), main, 0.6 * fade)
    for i in range(10):
        x, y = cx + rnd.uniform(-0.8, 0.8) * r, cy + rnd.uniform(-0.8, 0.8) * r - t * r * 0.4
        phase = (t * 2 + i / 10) % 1.0
        s = r * 0.16 * math.sin(math.pi * phase)
        c.polygon(star_points(x, y, s + 0.5, s * 0.35 + 0.2, 4), rgba(light, int(255 * fade)))


def ring(c, cx, cy, r, t, fade, main, light, rnd):
    c.glow(cx, cy, r * 0.9, main, 0.5 * fade)
    rr = r * (0.2 + 0.75 * t)
    c.ellipse(cx - rr, cy - rr, cx + rr, cy + rr, None, rgba(light, int(255 * fade)), r * 0.1 * (1 - t) + 1)
    _particles(c, cx, cy, r, t, fade, main, light, rnd)


def orb(c, cx, cy, r, t, fade, main, light, rnd):
    rr = r * (0.3 + 0.35 * math.sin(math.pi * min(1.0, t * 1.2)))
    c.glow(cx, cy, rr * 1.6, main, 0.9 * fade)
    c.ellipse(cx - rr * 0.5, cy - rr * 0.5, cx + rr * 0.5, cy + rr * 0.5, rgba(light, int(230 * fade)))
    _particles(c, cx, cy, r, t, fade, main, light, rnd, 8)


def rise(c, cx, cy, r, t, fade, main, light, rnd):
    w, h = c.w, c.h
    top = h * (1 - t)
    c.gradient_rect(w * 0.25, top, w * 0.75, h, rgba(light, int(220 * fade)), rgba(main, int(120 * fade)), w * 0.2)
    c.glow(cx, top + w * 0.1, w * 0.3, light, fade)


def swirl(c, cx, cy, r, t, fade, main, light, rnd):
    c.glow(cx, cy, r * 0.8, main, 0.7)
    for arm in range(3):
        pts = []
        for i in range(20):
            a = 2 * math.pi * (arm / 3 + i / 30 + t)
            d = r * 0.9 * i / 20
            pts.append((cx + d * math.cos(a), cy + d * math.sin(a) * 0.8))
        c.line(pts, rgba(light, 220), r * 0.06)


def burst(c, cx, cy, r, t, fade, main, light, rnd):
    c.glow(cx, cy, r * (0.4 + 0.6 * t), main, fade)
    for i in range(10):
        a = 2 * math.pi * i / 10 + rnd.uniform(-0.2, 0.2)
        d0, d1 = r * 0.15 * (1 + t), r * (0.35 + 0.6 * t)
        c.line([(cx + d0 * math.cos(a), cy + d0 * math.sin(a)), (cx + d1 * math.cos(a), cy + d1 * math.sin(a))],
               rgba(light, int(255 * fade)), r * 0.07 * (1 - t) + 0.6)
    _particles(c, cx, cy, r, t, fade, main, light, rnd)


def still(c, cx, cy, r, t, fade, main, light, rnd):
    pts = [(cx - r * 0.75, cy - r * 0.7), (cx + r * 0.75, cy - r * 0.7), (cx + r * 0.7, cy + r * 0.1), (cx, cy + r * 0.9),
           (cx - r * 0.7, cy + r * 0.1)]
    c.glow(cx, cy, r, main, 0.6)
    c.polygon(pts, rgba(main, 220), rgba(light), r * 0.08)
    c.polygon(star_points(cx, cy - r * 0.05, r * 0.3, r * 0.12), rgba(light))


def launch(c, cx, cy, r, t, fade, main, light, rnd):
    rr = r * (0.9 - 0.6 * t)
    c.ellipse(cx - rr, cy - rr, cx + rr, cy + rr, None, rgba(main, 200), r * 0.06 + 0.5)
    c.glow(cx, cy, r * (0.3 + 0.4 * t), light, 0.5 + 0.5 * t)
    _particles(c, cx, cy, r, t, 1.0, main, light, rnd, 12, outward=False)


def skull(c, cx, cy, r, t, fade, main, light, rnd):
    c.glow(cx, cy, r, main, 0.8 * fade)
    a = int(255 * min(1.0, t * 2) * fade)
    c.ellipse(cx - r * 0.45, cy - r * 0.55, cx + r * 0.45, cy + r * 0.25, rgba((235, 230, 240), a))
    c.rounded(cx - r * 0.25, cy + r * 0.1, cx + r * 0.25, cy + r * 0.45, r * 0.05, rgba((235, 230, 240), a))
    for side in (-1, 1):
        c.ellipse(cx + side * r * 0.18 - r * 0.12, cy - r * 0.25, cx + side * r * 0.18 + r * 0.12, cy - r * 0.02,
                  rgba(light, a))


def sickle(c, cx, cy, r, t, fade, main, light, rnd):
    a0 = -140 + 360 * t
    c.draw.arc(c.box(cx - r * 0.8, cy - r * 0.8, cx + r * 0.8, cy + r * 0.8), a0, a0 + 120,
               fill=rgba((220, 220, 235)), width=max(1, c.p(r * 0.14)))
    c.draw.arc(c.box(cx - r * 0.8, cy - r * 0.8, cx + r * 0.8, cy + r * 0.8), a0 + 180, a0 + 300,
               fill=rgba((220, 220, 235)), width=max(1, c.p(r * 0.14)))
    c.glow(cx, cy, r * 0.6, main, 0.6)


def slash(c, cx, cy, r, t, fade, main, light, rnd):
    p = min(1.0, t * 1.6)
    x0, y0 = cx - r * 0.85, cy - r * 0.85
    x1, y1 = x0 + (r * 1.7) * p, y0 + (r * 1.7) * p
    c.line([(x0, y0), (x1, y1)], rgba(main, int(230 * fade)), r * 0.2)
    c.line([(x0, y0), (x1, y1)], rgba(light, int(255 * fade)), r * 0.08)
    if t > 0.4:
        c.glow(cx, cy, r * 0.7 * t, main, fade)


def spikes(c, cx, cy, r, t, fade, main, light, rnd):
    h = c.h
    for i in range(5):
        x = c.w * (0.15 + 0.175 * i)
        top = h * (1 - (0.3 + 0.5 * rnd.uniform(0.6, 1.0)) * min(1.0, t * 1.5))
        c.polygon([(x - c.w * 0.07, h), (x, top), (x + c.w * 0.07, h)], rgba(main, int(230 * fade)),
                  rgba(light, int(255 * fade)), 0.8)
    _particles(c, cx, cy, r, t, fade, main, light, rnd, 8)


def shatter(c, cx, cy, r, t, fade, main, light, rnd):
    for _ in range(12):
        a = rnd.uniform(0, 2 * math.pi)
        d = r * (0.1 + 0.8 * t) * rnd.uniform(0.6, 1.0)
        x, y = cx + d * math.cos(a), cy + d * math.sin(a)
        s = r * rnd.uniform(0.08, 0.16)
        c.polygon(hexagon(x, y, s, s * 0.6), rgba(main, int(240 * fade)), rgba(light, int(255 * fade)), 0.6)
    c.glow(cx, cy, r * 0.5 * (1 - t) + 1, light, 1.0)


def streak(c, cx, cy, r, t, fade, main, light, rnd):
    x = c.w * (0.1 + 0.8 * t)
    c.line([(x - c.w * 0.45, cy + r * 0.15), (x, cy)], rgba(main, 160), r * 0.12)
    c.polygon([(x + r * 0.2, cy), (x - r * 0.05, cy - r * 0.12), (x - r * 0.05, cy + r * 0.12)], rgba(light))
    c.glow(x, cy, r * 0.25, light, 0.9)


def smoke(c, cx, cy, r, t, fade, main, light, rnd):
    for _ in range(7):
        a = rnd.uniform(0, 2 * math.pi)
        d = r * 0.5 * t * rnd.uniform(0.3, 1.0)
        x, y = cx + d * math.cos(a), cy + d * math.sin(a) - r * 0.3 * t
        s = r * (0.2 + 0.3 * t)
        c.ellipse(x - s, y - s, x + s, y + s, rgba(light, int(180 * fade)))
    c.glow(cx, cy, r * 0.5, main, 0.8 * (1 - t))


def charge(c, cx, cy, r, t, fade, main, light, rnd):
    launch(c, cx, cy, r, t, fade, main, light, rnd)
    c.polygon(star_points(cx, cy, r * 0.3 * t + 1, r * 0.12 * t + 0.5, 6, 30 * t), rgba(light))


def pulse(c, cx, cy, r, t, fade, main, light, rnd):
    c.glow(cx, cy, r, main, 0.3 + 0.5 * math.sin(math.pi * t))


def ghost(c, cx, cy, r, t, fade, main, light, rnd):
    a = int(200 * (1 - t))
    c.ellipse(cx - r * 0.5, cy - r * 0.6 - r * 0.3 * t, cx + r * 0.5, cy + r * 0.6 - r * 0.3 * t, rgba(main, a))
    _particles(c, cx, cy, r, t, 1 - t, main, light, rnd, 10)


MOTIONS = {
    "sparkle": sparkle, "ring": ring, "orb": orb, "rise": rise, "swirl": swirl, "burst": burst, "still": still,
    "launch": launch, "skull": skull, "sickle": sickle, "slash": slash, "spikes": spikes, "shatter": shatter,
    "streak": streak, "smoke": smoke, "charge": charge, "blast": burst, "hit": burst, "pulse": pulse,
    "fade": ghost,
}
