"""Full-screen backdrops and story scenes: skies, hills, rooms and towers in soft gradients."""
import math

from . import glyphs
from .canvas import star_points
from .palette import ELEMENTS, rgba, shade
from .styles import seeded, trailing_number

SCENES = {
    # name: (sky top, sky bottom, ground)
    "lab": ((70, 56, 96), (150, 110, 120), (110, 80, 60)),
    "battle": ((60, 110, 190), (170, 210, 235), (90, 150, 70)),
    "tower": ((40, 70, 140), (120, 160, 220), (80, 120, 70)),
    "island": ((80, 160, 230), (190, 230, 250), (60, 140, 200)),
    "dungeon": ((30, 26, 40), (80, 64, 90), (60, 50, 56)),
    "nightmare": ((20, 10, 40), (70, 20, 70), (40, 20, 40)),
    # The story's ground stays light: its dark brown texts run down to the foot of the screen.
    "story": ((250, 220, 170), (240, 180, 120), (226, 190, 140)),
    "market": ((120, 60, 40), (230, 160, 90), (150, 90, 50)),
    "blur": ((90, 100, 130), (160, 150, 170), (120, 110, 120)),
    "alchemy": ((50, 40, 70), (110, 80, 120), (80, 60, 50)),
    "launch": ((60, 110, 190), (250, 200, 140), (90, 150, 70)),
    "start": ((60, 110, 190), (250, 200, 140), (90, 150, 70)),
    "share": ((80, 140, 220), (200, 230, 250), (90, 160, 80)),
}

# The height of the card panel that the monster screens lay over the foot of their blurred backdrop.
BLUR_FOOT = 154


def _sky(c, top, bottom):
    c.gradient_rect(0, 0, c.w, c.h, rgba(top), rgba(bottom), 0)


def _hills(c, rnd, rgb, base_y, amp, alpha=255):
    pts = [(0, c.h)]
    phase = rnd.uniform(0, 6.28)
    for i in range(41):
        x = c.w * i / 40
        pts.append((x, base_y - amp * (0.6 + 0.4 * math.sin(x / c.w * 6.28 * 1.5 + phase))))
    pts.append((c.w, c.h))
    c.polygon(pts, rgba(rgb, alpha))


def _room(c, scene, top, bottom, ground, rnd):
    """An indoor scene: planked back wall, an arched window, shelves of element flasks, a floor with
    a glowing circle (the lab's summoning ring, the mall's counter, the dungeon's gate)."""
    w, h = c.w, c.h
    floor_y = h * 0.7
    for i in range(int(w // 32) + 1):  # wall planks
        x = i * 32
        c.rounded(x, 0, x + 31, floor_y, 0, rgba(shade(top, 1.0 + 0.06 * (i % 2))))
        c.line([(x, 0), (x, floor_y)], rgba(shade(top, 0.7)), 1)
    if scene != "dungeon":
        c.gradient_rect(w * 0.3, h * 0.1, w * 0.7, h * 0.36, rgba((120, 170, 230)), rgba((200, 225, 250)), w * 0.2,
                        rgba((90, 60, 40)), 4)
        c.line([(w * 0.5, h * 0.1), (w * 0.5, h * 0.36)], rgba((90, 60, 40)), 3)
        c.line([(w * 0.3, h * 0.24), (w * 0.7, h * 0.24)], rgba((90, 60, 40)), 3)
    else:
        c.gradient_rect(w * 0.28, h * 0.18, w * 0.72, floor_y, rgba((20, 16, 26)), rgba((50, 40, 60)), w * 0.22,
                        rgba((110, 100, 110)), 5)
    for shelf_y in (h * 0.42, h * 0.56):
        for x0, x1 in ((w * 0.03, w * 0.3), (w * 0.7, w * 0.97)):
            c.rounded(x0, shelf_y, x1, shelf_y + 5, 1, rgba((120, 80, 46)), rgba((60, 40, 24)), 1)
            x = x0 + 6
            while x < x1 - 14:
                col = ELEMENTS[rnd.randrange(1, 7)] if scene != "dungeon" else (110, 100, 100)
                fh = rnd.uniform(16, 28)
                c.rounded(x + 3, shelf_y - fh - 5, x + 9, shelf_y - fh + 1, 1, rgba((200, 190, 170)))
                c.ellipse(x, shelf_y - fh, x + 12, shelf_y, rgba(col), rgba((40, 30, 26)), 0.8)
                x += rnd.uniform(15, 22)
    c.gradient_rect(0, floor_y, w, h, rgba(shade(ground, 1.25)), rgba(shade(ground, 0.65)), 0)
    for i in range(1, 6):
        y = floor_y + (h - floor_y) * (i / 6) ** 1.4
        c.line([(0, y), (w, y)], rgba(shade(ground, 0.6)), 1)
    ring = {"lab": (150, 120, 255), "alchemy": (120, 230, 160), "market": (255, 210, 90), "dungeon": (200, 60, 60)}
    cy = floor_y + (h - floor_y) * 0.45
    c.glow(w / 2, cy, w * 0.42, ring[scene], 0.55)
    c.ellipse(w * 0.14, cy - h * 0.06, w * 0.86, cy + h * 0.06, None, rgba(ring[scene], 200), 3)
    c.ellipse(w * 0.24, cy - h * 0.035, w * 0.76, cy + h * 0.035, None, rgba(ring[scene], 150), 2)
    for i in range(6):
        a = 2 * math.pi * i / 6
        x, y = w / 2 + w * 0.36 * math.cos(a), cy + h * 0.06 * math.sin(a)
        c.polygon(star_points(x, y, 6, 2.4), rgba(shade(ring[scene], 1.4)))


def backdrop(c, arg, name):
    scene = arg
    if scene == "blood":
        c.gradient_rect(0, 0, c.w, c.h, rgba((200, 0, 0), 150), rgba((120, 0, 0), 150), 0)
        return
    top, bottom, ground = SCENES[scene]
    rnd = seeded(name)
    if scene in ("battle", "tower"):
        index = trailing_number(name)
        tint = ELEMENTS[(index - 1) % 5 + 1] if index < 100 else (120, 70, 170)
        top = tuple(int(top[i] * 0.7 + tint[i] * 0.3) for i in range(3))
        ground = tuple(int(ground[i] * 0.6 + tint[i] * 0.4) for i in range(3))
    if scene == "nightmare":
        c.gradient_rect(0, 0, c.w, c.h, rgba((40, 0, 60), 120), rgba((10, 0, 20), 170), 0)
        return
    _sky(c, top, bottom)
    if scene in ("lab", "alchemy", "market", "dungeon"):
        _room(c, scene, top, bottom, ground, rnd)
        return
    if scene in ("battle", "tower", "launch", "start", "share", "story", "island"):
        c.glow(c.w * 0.78, c.h * 0.16, c.w * 0.22, (255, 246, 200), 0.9)
        for i in range(6):
            x, y = rnd.uniform(0, c.w), rnd.uniform(c.h * 0.1, c.h * 0.4)
            for dx in (-14, 0, 14):
                c.ellipse(x + dx - 16, y - 8, x + dx + 16, y + 8, rgba((255, 255, 255), 120))
        _hills(c, rnd, shade(ground, 1.25), c.h * 0.62, c.h * 0.08, 200)
        _hills(c, rnd, ground, c.h * 0.72, c.h * 0.06)
        if scene in ("launch", "start"):
            for i, x in enumerate((0.25, 0.5, 0.75)):
                h = c.h * (0.25 + 0.08 * (i % 2))
                c.rounded(c.w * x - 14, c.h * 0.72 - h, c.w * x + 14, c.h * 0.72, 2, rgba(shade(ELEMENTS[i + 1], 0.9)))
                c.polygon([(c.w * x - 20, c.h * 0.72 - h), (c.w * x, c.h * 0.72 - h - 30),
                           (c.w * x + 20, c.h * 0.72 - h)], rgba(ELEMENTS[i + 1]))
            c.text(c.w / 2, c.h * 0.3, "Brinhold", c.w * 0.14, rgba((255, 240, 200)), rgba((110, 60, 30)), 3)
        return
    # blur: a soft haze of the lab
    for i in range(12):
        c.glow(rnd.uniform(0, c.w), rnd.uniform(0, c.h), rnd.uniform(40, 90), shade(bottom, 1.3), 0.4)
    # Its foot fades into dusk: the monster's card panel lies there, and only a dark ground keeps the
    # panel's mid-grey texts readable through its dim.
    foot = c.h - BLUR_FOOT
    dusk = shade(top, 0.45)
    c.gradient_rect(0, foot - 40, c.w, foot, rgba(dusk, 0), rgba(dusk), 0)
    c.gradient_rect(0, foot, c.w, c.h, rgba(dusk), rgba(dusk), 0)


def scene(c, arg, name):
    """The five opening story pictures, each a transparent piece laid onto the story backdrop."""
    rnd = seeded(name)
    w, h = c.w, c.h
    if arg == "hills":
        _hills(c, rnd, (120, 170, 90), h * 0.8, h * 0.2)
        for i in range(1, 6):
            x = w * i / 6
            c.ellipse(x - 22, h * 0.4, x + 22, h * 0.6, rgba(shade(ELEMENTS[i], 1.2)), rgba((60, 40, 30)), 1)
    elif arg == "towers":
        for i, x in enumerate((0.14, 0.38, 0.62, 0.86)):
            th = h * (0.5 + 0.1 * (i % 3))
            col = ELEMENTS[i + 1]
            c.rounded(w * x - 16, h - th, w * x + 16, h, 2, rgba(shade(col, 0.9)), rgba((40, 30, 30)), 1)
            c.polygon([(w * x - 22, h - th), (w * x, h - th - 30), (w * x + 22, h - th)], rgba(col),
                      rgba((40, 30, 30)), 1)
    elif arg == "summoner":
        c.ellipse(w * 0.3, h * 0.45, w * 0.7, h, rgba((90, 70, 160)), rgba((40, 30, 30)), 1.5)
        c.ellipse(w * 0.36, h * 0.18, w * 0.64, h * 0.5, rgba((250, 220, 190)), rgba((40, 30, 30)), 1.5)
        c.polygon([(w * 0.3, h * 0.28), (w * 0.5, 0), (w * 0.7, h * 0.28)], rgba((70, 50, 140)), rgba((40, 30, 30)), 1)
        c.glow(w * 0.82, h * 0.5, w * 0.16, (255, 230, 120), 1.0)
    elif arg == "monsters":
        r = min(26, w * 0.078)  # five side by side in the picture's width
        for i in range(5):
            x = w * (0.13 + i * 0.175)
            col = ELEMENTS[i + 1]
            c.ellipse(x - r, h * 0.45, x + r, h * 0.85, rgba(col), rgba((40, 30, 30)), 1.5)
            for ex in (-r * 0.35, r * 0.35):
                c.ellipse(x + ex - r * 0.2, h * 0.55, x + ex + r * 0.2, h * 0.62, rgba((255, 255, 255)))
                c.ellipse(x + ex - r * 0.08, h * 0.57, x + ex + r * 0.08, h * 0.61, rgba((40, 30, 30)))
    else:
        c.line([(0, h * 0.9), (w * 0.3, h * 0.7), (w * 0.6, h * 0.75), (w, h * 0.4)], rgba((230, 200, 140)), 12)
        for i in range(8):
            c.polygon(star_points(rnd.uniform(0, w), rnd.uniform(0, h * 0.5), 8, 3), rgba((255, 240, 160)))
        glyphs.draw(c, "tower", w * 0.8, h * 0.05, w * 0.98, h * 0.4, (200, 190, 180))
