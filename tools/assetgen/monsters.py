"""Monster pictures: a creature per monster id, shaped as its name says, coloured by element, decorated by
rarity, grown by level.

One drawing per id and level gives the full picture (mo), the tower picture (mt) and the head box (mb)."""
import math
from types import SimpleNamespace

from PIL import Image, ImageChops

from .bodies import DRAWERS, kind_of
from .canvas import Canvas, OUT, hexagon, star_points
from .palette import ELEMENTS, RARITY, rgba, shade
from .styles import seeded

INK = (36, 28, 26, 255)


def image_index(monster_id, level):
    """The index of a monster picture: 3 x id + level - 3, written with five digits; none above 65536."""
    index = 3 * monster_id + level - 3
    if index < 0 or index > 65536:
        return None
    return "%05d" % index


ELEMENT_WORDS = (("fire", 1), ("water", 2), ("thunder", 3), ("nature", 4), ("stone", 5))


def element_of(monster):
    """The element the data gives, else the one its description names, else one by id."""
    for key in ("element", "elementType", "monsterElement"):
        if isinstance(monster.get(key), int) and 1 <= monster[key] <= 5:
            return monster[key]
    desc = str(monster.get("monsterDescStr") or "").lower()
    named = [(desc.find(word), element) for word, element in ELEMENT_WORDS if word in desc]
    if named:
        return min(named)[1]
    return monster["monsterId"] % 5 + 1


def _crest(c, element, cx, top, s, grow, level, rgb):
    """The element's mark on the head: flames, a fin, antennae, a sprout or rock plates."""
    k = s * grow * (1 + 0.25 * level)
    dark = rgba(shade(rgb, 0.7))
    if element == 1:
        for dx, hgt in ((-10, 18), (0, 28), (10, 18)):
            x = cx + dx * k
            c.polygon([(x - 7 * k, top + 4 * s), (x, top - hgt * k), (x + 7 * k, top + 4 * s)],
                      rgba((255, 150, 40)), INK, 1.4 * s)
            c.polygon([(x - 3 * k, top + 2 * s), (x, top - hgt * 0.5 * k), (x + 3 * k, top + 2 * s)], rgba((255, 230, 90)))
    elif element == 2:
        c.polygon([(cx - 16 * k, top + 6 * s), (cx - 4 * k, top - 22 * k), (cx + 14 * k, top - 8 * k),
                   (cx + 16 * k, top + 6 * s)], rgba(shade(rgb, 1.3)), INK, 1.4 * s)
        for i in range(3):
            x = cx - 8 * k + i * 8 * k
            c.line([(x, top + 2 * s), (x + 2 * k, top - 10 * k)], dark, 1.2 * s)
    elif element == 3:
        for side in (-1, 1):
            base = (cx + side * 10 * k, top + 4 * s)
            pts = [base, (base[0] + side * 4 * k, top - 10 * k), (base[0] - side * 2 * k, top - 12 * k),
                   (base[0] + side * 6 * k, top - 26 * k)]
            c.line(pts, INK, 4.2 * s)
            c.line(pts, rgba((255, 236, 90)), 2.2 * s)
            c.ellipse(pts[-1][0] - 4 * k, pts[-1][1] - 4 * k, pts[-1][0] + 4 * k, pts[-1][1] + 4 * k,
                      rgba((255, 250, 170)), INK, 1 * s)
    elif element == 4:
        c.line([(cx, top + 4 * s), (cx, top - 14 * k)], rgba((90, 60, 30)), 3 * s)
        for side in (-1, 1):
            lx = cx + side * 10 * k
            c.polygon([(cx, top - 12 * k), (lx, top - 24 * k), (cx + side * 20 * k, top - 14 * k),
                       (lx, top - 8 * k)], rgba((120, 210, 90)), INK, 1.2 * s)
    else:
        for dx, hgt in ((-14, 10), (0, 16), (14, 10)):
            x = cx + dx * k
            c.polygon([(x - 8 * k, top + 5 * s), (x - 5 * k, top - hgt * k), (x + 6 * k, top - hgt * k * 0.8),
                       (x + 8 * k, top + 5 * s)], rgba((170, 160, 150)), INK, 1.4 * s)


def _crown(c, cx, top, s, grow):
    ctop = top - 4 * s * grow
    c.polygon([(cx - 14 * s, ctop), (cx - 14 * s, ctop - 12 * s), (cx - 7 * s, ctop - 5 * s), (cx, ctop - 16 * s),
               (cx + 7 * s, ctop - 5 * s), (cx + 14 * s, ctop - 12 * s), (cx + 14 * s, ctop)],
              rgba((250, 210, 60)), INK, 1.2 * s)


def draw_named(monster, level, kind, size=180):
    """The creature its name says (a pebble stony, a treant a tree ...), in the colours of its element."""
    mid = monster["monsterId"]
    rarity = min(5, max(1, int(monster.get("rarity") or (mid % 5) + 1)))
    attack = min(3, max(1, int(monster.get("attackType") or (mid % 3) + 1)))
    element = element_of(monster)
    rnd = seeded("monster%d" % mid)
    c = Canvas(size, size)
    s = size / 180.0
    grow = 0.74 + 0.12 * level
    body = shade(ELEMENTS[element], rnd.uniform(0.85, 1.12))
    look = SimpleNamespace(c=c, s=s, k=s * grow, grow=grow, cx=90 * s, cy=100 * s + (1 - grow) * 24 * s, body=body,
                           element=element, rarity=rarity, attack=attack, level=level, rnd=rnd, lw=max(1.2, 2 * s))
    if rarity >= 2:
        c.glow(look.cx, look.cy, 84 * s, RARITY[rarity], 0.22 + 0.1 * rarity)
    head, top = DRAWERS[kind](c, look)
    if attack == 3:  # the orb of the arcane fighters
        ox, oy = look.cx - 56 * s, look.cy - 50 * s
        c.glow(ox, oy, 18 * s, shade(RARITY[rarity], 1.3), 1.0)
        c.ellipse(ox - 8 * s, oy - 8 * s, ox + 8 * s, oy + 8 * s, rgba(shade(RARITY[rarity], 1.4)), INK, 1.2 * s)
    if rarity == 5 or (rarity == 4 and level == 2):
        _crown(c, head[0], top, s, grow)
    return c.img, (head[0], head[1] + 8 * s)


def draw_creature(monster, level, size=180):
    kind = kind_of(monster.get("monsterStr"))
    if kind:
        return draw_named(monster, level, kind, size)
    mid = monster["monsterId"]
    rarity = min(5, max(1, int(monster.get("rarity") or (mid % 5) + 1)))
    attack = min(3, max(1, int(monster.get("attackType") or (mid % 3) + 1)))
    element = element_of(monster)
    rnd = seeded("monster%d" % mid)
    body_rgb = shade(ELEMENTS[element], rnd.uniform(0.85, 1.12))
    accent = shade(RARITY[rarity], 1.0 if rarity > 1 else 0.8)
    belly = shade(body_rgb, 1.55)
    c = Canvas(size, size)
    s = size / 180.0
    grow = 0.74 + 0.12 * level
    cx, cy = 90 * s, 104 * s + (1 - grow) * 30 * s
    bw = (42 + rnd.uniform(0, 16)) * s * grow
    bh = (40 + rnd.uniform(0, 18)) * s * grow
    shape = rnd.randrange(5)
    pattern = rnd.randrange(4)
    ears = rnd.randrange(4)
    eyes = rnd.choice((1, 2, 2, 2, 2, 3))
    winged = level == 2 and (rarity >= 4 or rnd.random() < 0.4)
    lw = max(1.2, 2 * s)

    if rarity >= 2:
        c.glow(cx, cy, 84 * s, RARITY[rarity], 0.22 + 0.1 * rarity)
    if winged:
        for side in (-1, 1):
            pts = [(cx + side * bw * 0.5, cy - bh * 0.3), (cx + side * bw * 1.45, cy - bh * 1.05),
                   (cx + side * bw * 1.3, cy - bh * 0.2), (cx + side * bw * 1.5, cy + bh * 0.05),
                   (cx + side * bw * 0.7, cy + bh * 0.35)]
            c.polygon(pts, rgba(shade(body_rgb, 0.8)), INK, 1.6 * s)
    tail_side = 1 if rnd.random() < 0.5 else -1
    if level >= 1 or rnd.random() < 0.5:
        tail = [(cx + tail_side * bw * 0.7, cy + bh * 0.4), (cx + tail_side * bw * 1.3, cy + bh * 0.1),
                (cx + tail_side * bw * 1.4, cy - bh * 0.35)]
        c.line(tail, INK, 11 * s * grow)
        c.line(tail, rgba(body_rgb), 7 * s * grow)
        if attack == 2:
            tip = tail[-1]
            c.polygon(star_points(tip[0], tip[1], 9 * s, 4 * s, 4), rgba(accent), INK, 1.2 * s)
    for side in (-1, 1):
        fx = cx + side * bw * 0.45
        c.ellipse(fx - 13 * s * grow, cy + bh * 0.78, fx + 13 * s * grow, cy + bh * 1.05, rgba(shade(body_rgb, 0.75)),
                  INK, 1.6 * s)
    # Ears behind the head.
    for side in (-1, 1):
        ex, ey = cx + side * bw * 0.72, cy - bh * 0.72
        if ears == 1:
            c.polygon([(ex - 10 * s, ey + 8 * s), (ex + side * 8 * s, ey - 22 * s * grow), (ex + 10 * s, ey + 8 * s)],
                      rgba(body_rgb), INK, 1.6 * s)
        elif ears == 2:
            c.ellipse(ex - 12 * s, ey - 12 * s, ex + 12 * s, ey + 12 * s, rgba(body_rgb), INK, 1.6 * s)
            c.ellipse(ex - 6 * s, ey - 6 * s, ex + 6 * s, ey + 6 * s, rgba(belly))
        elif ears == 3:
            c.polygon([(cx + side * bw * 0.9, cy - bh * 0.1), (cx + side * bw * 1.35, cy - bh * 0.4),
                       (cx + side * bw * 1.3, cy + bh * 0.1)], rgba(shade(body_rgb, 0.85)), INK, 1.4 * s)
    # Body.
    if shape == 0:
        c.ellipse(cx - bw, cy - bh, cx + bw, cy + bh, rgba(body_rgb), INK, lw)
    elif shape == 1:
        c.ellipse(cx - bw * 0.8, cy - bh * 1.15, cx + bw * 0.8, cy + bh, rgba(body_rgb), INK, lw)
    elif shape == 2:
        c.rounded(cx - bw * 1.05, cy - bh * 0.85, cx + bw * 1.05, cy + bh, 24 * s * grow, rgba(body_rgb), INK, lw)
    elif shape == 3:
        c.polygon(hexagon(cx, cy, bw, bh * 1.05), rgba(body_rgb), INK, lw)
    else:
        pts = [(cx + bw * (0.7 + 0.3 * math.sin(t)) * math.cos(t) * 1.0, cy + bh * math.sin(t) * 1.0 + bh * 0.1)
               for t in [2 * math.pi * i / 48 for i in range(48)]]
        c.polygon(pts, rgba(body_rgb), INK, lw)
    c.ellipse(cx - bw * 0.55, cy - bh * 0.05, cx + bw * 0.55, cy + bh * 0.85, rgba(belly))
    mark = rgba(shade(body_rgb, 0.65))
    if pattern == 1:
        for _ in range(3 + rarity):
            a = rnd.uniform(-2.8, -0.3)
            mx, my = cx + bw * 0.72 * math.cos(a), cy + bh * 0.72 * math.sin(a)
            r = rnd.uniform(3, 6) * s
            c.ellipse(mx - r, my - r, mx + r, my + r, mark)
    elif pattern == 2:
        for i in range(3):
            y = cy - bh * (0.75 - 0.18 * i)
            c.line([(cx - bw * 0.3, y), (cx - bw * 0.1, y + 4 * s)], mark, 3 * s)
            c.line([(cx + bw * 0.3, y), (cx + bw * 0.1, y + 4 * s)], mark, 3 * s)
    elif pattern == 3:
        for i in range(3):
            y = cy + bh * (0.15 + 0.22 * i)
            c.line([(cx - bw * 0.35, y), (cx + bw * 0.35, y)], rgba(shade(belly, 0.85)), 1.5 * s)
    # Arms of adult and elder forms.
    if level >= 1:
        for side in (-1, 1):
            ax = cx + side * bw * 0.95
            c.ellipse(ax - 9 * s * grow, cy + bh * 0.05, ax + 9 * s * grow, cy + bh * 0.5, rgba(shade(body_rgb, 0.9)),
                      INK, 1.4 * s)
    top = cy - bh * (1.15 if shape == 1 else (0.85 if shape == 2 else 1.0))
    _crest(c, element, cx, top, s, grow, level, body_rgb)
    # Horns for the rarer kinds, more with every level.
    horns = (1 if rarity >= 3 else 0) + (1 if level == 2 and rarity >= 2 else 0)
    for k in range(horns):
        for side in (-1, 1):
            hx = cx + side * bw * (0.42 + 0.2 * k)
            hy = top + bh * (0.12 + 0.12 * k)
            c.polygon([(hx - 6 * s, hy + 4 * s), (hx + side * 8 * s, hy - (16 + 5 * level) * s), (hx + 6 * s, hy + 4 * s)],
                      rgba(accent), INK, 1.4 * s)
    # Eyes and mouth.
    ey = cy - bh * 0.3
    eye = (8 + rnd.uniform(0, 4)) * s * grow * (1.35 if eyes == 1 else 1.0)
    spots = {1: [0.0], 2: [-0.38, 0.38], 3: [-0.45, 0.0, 0.45]}[eyes]
    for dx in spots:
        ex = cx + dx * bw
        ey2 = ey - (6 * s if eyes == 3 and dx == 0.0 else 0)
        c.ellipse(ex - eye, ey2 - eye, ex + eye, ey2 + eye, rgba((255, 255, 255)), INK, 1.4 * s)
        c.ellipse(ex - eye * 0.5, ey2 - eye * 0.45, ex + eye * 0.5, ey2 + eye * 0.55, INK)
        c.ellipse(ex - eye * 0.25, ey2 - eye * 0.5, ex + eye * 0.05, ey2 - eye * 0.2, rgba((255, 255, 255)))
    my = cy + bh * 0.15
    mouth = rnd.randrange(3)
    if mouth == 0:
        c.draw.arc(c.box(cx - 14 * s * grow, my - 8 * s, cx + 14 * s * grow, my + 8 * s), 15, 165, fill=INK,
                   width=max(1, c.p(2 * s)))
    elif mouth == 1:
        c.draw.chord(c.box(cx - 12 * s * grow, my - 6 * s, cx + 12 * s * grow, my + 10 * s), 0, 180,
                     fill=rgba((150, 40, 40)), outline=INK, width=max(1, c.p(1.4 * s)))
    else:
        c.line([(cx - 10 * s * grow, my + 2 * s), (cx - 4 * s, my + 5 * s), (cx + 4 * s, my + 2 * s),
                (cx + 10 * s * grow, my + 5 * s)], INK, 2 * s)
    if attack == 1:
        for side in (-1, 1):  # fangs and claws of melee fighters
            c.polygon([(cx + side * 5 * s, my + 5 * s), (cx + side * 8 * s, my + 13 * s), (cx + side * 11 * s, my + 4 * s)],
                      rgba((255, 255, 255)), INK, 0.8 * s)
            hx = cx + side * bw * (1.0 if level >= 1 else 0.8)
            for k in range(3):
                c.line([(hx, cy + bh * 0.4 + k * 5 * s), (hx + side * 8 * s, cy + bh * 0.36 + k * 6 * s)], INK, 2.2 * s)
    if attack == 3:
        ox, oy = cx - tail_side * bw * 1.3, cy - bh * 0.9
        c.glow(ox, oy, 18 * s, shade(accent, 1.3), 1.0)
        c.ellipse(ox - 8 * s, oy - 8 * s, ox + 8 * s, oy + 8 * s, rgba(shade(accent, 1.4)), INK, 1.2 * s)
    if rarity == 5 or (rarity == 4 and level == 2):
        _crown(c, cx, top - 18 * s * grow, s, grow)
    return c.img, (cx, cy - bh * 0.25)


def pictures(monster, level):
    """(full, tower, box) images of one monster at one level."""
    big, head = draw_creature(monster, level)
    full = big.resize((180 * OUT, 180 * OUT), Image.LANCZOS)
    tower = big.resize((64 * OUT, 64 * OUT), Image.LANCZOS)
    rarity = min(5, max(1, int(monster.get("rarity") or (monster["monsterId"] % 5) + 1)))
    box_c = Canvas(60, 60)
    rgb = RARITY[rarity]
    box_c.gradient_rect(0, 0, 60, 60, rgba(shade(rgb, 1.45)), rgba(shade(rgb, 0.95)), 8)
    scale = big.size[0] / 180.0
    hx, hy = head
    crop = big.crop((int((hx - 58) * scale), int((hy - 52) * scale), int((hx + 58) * scale), int((hy + 64) * scale)))
    crop = crop.resize((box_c.img.size[0], box_c.img.size[1]), Image.LANCZOS)
    # The head stays inside the box's rounded face: what the crop holds past its corners (a wing, the
    # dark fringe of the picture's edge) would show as a mark outside the frame.
    crop.putalpha(ImageChops.multiply(crop.getchannel("A"), box_c.img.getchannel("A")))
    box_c.paste(crop)
    box_c.rounded(0.5, 0.5, 59.5, 59.5, 8, None, rgba(shade(rgb, 0.6)), 1.5)
    return full, tower, box_c.image()
