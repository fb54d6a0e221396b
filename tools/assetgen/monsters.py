"""Monster pictures: a creature per monster id, coloured by element, decorated by rarity, grown by level.

One drawing per id and level gives the full picture (mo), the tower picture (mt) and the head box (mb)."""
import math

from PIL import Image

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


def element_of(monster):
    for key in ("element", "elementType", "monsterElement"):
        if isinstance(monster.get(key), int) and 1 <= monster[key] <= 5:
            return monster[key]
    return monster["monsterId"] % 5 + 1


def draw_creature(monster, level, size=180):
    mid = monster["monsterId"]
    rarity = min(5, max(1, int(monster.get("rarity") or (mid % 5) + 1)))
    attack = min(3, max(1, int(monster.get("attackType") or (mid % 3) + 1)))
    element = element_of(monster)
    rnd = seeded("monster%d" % mid)
    body_rgb = ELEMENTS[element]
    accent = shade(RARITY[rarity], 1.0 if rarity > 1 else 0.8)
    belly = shade(body_rgb, 1.55)
    c = Canvas(size, size)
    s = size / 180.0
    grow = 0.78 + 0.11 * level
    cx, cy = 90 * s, 100 * s + (1 - grow) * 30 * s
    bw = (46 + rnd.uniform(0, 18)) * s * grow
    bh = (44 + rnd.uniform(0, 20)) * s * grow
    shape = mid % 4

    if rarity >= 2:
        c.glow(cx, cy, 84 * s, RARITY[rarity], 0.25 + 0.1 * rarity)
    # Wings of elder forms and of the rarest kinds.
    if level == 2 or rarity == 5:
        for side in (-1, 1):
            pts = [(cx + side * bw * 0.5, cy - bh * 0.3), (cx + side * bw * 1.45, cy - bh * 1.05),
                   (cx + side * bw * 1.3, cy - bh * 0.2), (cx + side * bw * 1.5, cy + bh * 0.05),
                   (cx + side * bw * 0.7, cy + bh * 0.35)]
            c.polygon(pts, rgba(shade(body_rgb, 0.8)), INK, 1.6 * s)
    # Tail.
    tail_side = 1 if rnd.random() < 0.5 else -1
    tail = [(cx + tail_side * bw * 0.7, cy + bh * 0.4), (cx + tail_side * bw * 1.4, cy + bh * 0.1),
            (cx + tail_side * bw * 1.55, cy - bh * 0.35)]
    c.line(tail, INK, 11 * s * grow)
    c.line(tail, rgba(body_rgb), 7 * s * grow)
    if attack == 2:
        tip = tail[-1]
        c.polygon(star_points(tip[0], tip[1], 9 * s, 4 * s, 4), rgba(accent), INK, 1.2 * s)
    # Feet.
    for side in (-1, 1):
        fx = cx + side * bw * 0.45
        c.ellipse(fx - 13 * s * grow, cy + bh * 0.78, fx + 13 * s * grow, cy + bh * 1.05, rgba(shade(body_rgb, 0.75)),
                  INK, 1.6 * s)
    # Body.
    if shape == 0:
        c.ellipse(cx - bw, cy - bh, cx + bw, cy + bh, rgba(body_rgb), INK, 2 * s)
    elif shape == 1:
        c.ellipse(cx - bw * 0.8, cy - bh * 1.15, cx + bw * 0.8, cy + bh, rgba(body_rgb), INK, 2 * s)
    elif shape == 2:
        c.rounded(cx - bw * 1.1, cy - bh * 0.8, cx + bw * 1.1, cy + bh, 26 * s * grow, rgba(body_rgb), INK, 2 * s)
    else:
        c.polygon(hexagon(cx, cy, bw, bh * 1.05), rgba(body_rgb), INK, 2 * s)
    c.ellipse(cx - bw * 0.55, cy - bh * 0.05, cx + bw * 0.55, cy + bh * 0.85, rgba(belly))
    # Element marks on the body.
    for i in range(1 + rarity // 2):
        a = rnd.uniform(-2.6, -0.5)
        mx, my = cx + bw * 0.75 * math.cos(a), cy + bh * 0.75 * math.sin(a)
        c.ellipse(mx - 5 * s, my - 5 * s, mx + 5 * s, my + 5 * s, rgba(shade(body_rgb, 0.6)))
    # Horns and spikes grow with the level.
    horns = level + (1 if rarity >= 3 else 0)
    for k in range(horns):
        for side in (-1, 1):
            hx = cx + side * bw * (0.35 + 0.18 * k)
            hy = cy - bh * (0.92 - 0.12 * k)
            c.polygon([(hx - 7 * s, hy + 4 * s), (hx + side * 6 * s, hy - (20 + 6 * level) * s), (hx + 7 * s, hy + 4 * s)],
                      rgba(accent if rarity > 1 else (236, 226, 200)), INK, 1.4 * s)
    # Eyes and mouth.
    ey = cy - bh * 0.28
    eye = (9 + rnd.uniform(0, 4)) * s * grow
    for side in (-1, 1):
        ex = cx + side * bw * 0.38
        c.ellipse(ex - eye, ey - eye, ex + eye, ey + eye, rgba((255, 255, 255)), INK, 1.4 * s)
        c.ellipse(ex - eye * 0.5 + side * 1.5 * s, ey - eye * 0.5, ex + eye * 0.5 + side * 1.5 * s, ey + eye * 0.5, INK)
        c.ellipse(ex - eye * 0.25, ey - eye * 0.55, ex + eye * 0.05, ey - eye * 0.25, rgba((255, 255, 255)))
    my = cy + bh * 0.15
    c.draw.arc(c.box(cx - 14 * s * grow, my - 8 * s, cx + 14 * s * grow, my + 8 * s), 15, 165, fill=INK,
               width=max(1, c.p(2 * s)))
    if attack == 1:
        for side in (-1, 1):  # fangs and claws of melee fighters
            c.polygon([(cx + side * 6 * s, my + 5 * s), (cx + side * 9 * s, my + 13 * s), (cx + side * 12 * s, my + 4 * s)],
                      rgba((255, 255, 255)), INK, 0.8 * s)
            hx = cx + side * bw * 1.05
            for k in range(3):
                c.line([(hx, cy + bh * 0.3 + k * 5 * s), (hx + side * 9 * s, cy + bh * 0.25 + k * 6 * s)], INK, 2.4 * s)
    if attack == 3:
        ox, oy = cx - tail_side * bw * 1.3, cy - bh * 0.9
        c.glow(ox, oy, 18 * s, shade(accent, 1.3), 1.0)
        c.ellipse(ox - 8 * s, oy - 8 * s, ox + 8 * s, oy + 8 * s, rgba(shade(accent, 1.4)), INK, 1.2 * s)
    if rarity == 5 or (rarity == 4 and level == 2):
        top = cy - bh * (1.15 if shape == 1 else 1.0)
        c.polygon([(cx - 16 * s, top), (cx - 16 * s, top - 14 * s), (cx - 8 * s, top - 6 * s), (cx, top - 18 * s),
                   (cx + 8 * s, top - 6 * s), (cx + 16 * s, top - 14 * s), (cx + 16 * s, top)],
                  rgba((250, 210, 60)), INK, 1.2 * s)
    return c.img, (cx, cy - bh * 0.25)


def pictures(monster, level):
    """(full, tower, box) images of one monster at one level."""
    big, head = draw_creature(monster, level)
    full = big.resize((180 * OUT, 180 * OUT), Image.LANCZOS)
    tower = big.resize((100 * OUT, 100 * OUT), Image.LANCZOS)
    rarity = min(5, max(1, int(monster.get("rarity") or (monster["monsterId"] % 5) + 1)))
    box_c = Canvas(60, 60)
    rgb = RARITY[rarity]
    box_c.gradient_rect(0, 0, 60, 60, rgba(shade(rgb, 1.45)), rgba(shade(rgb, 0.95)), 8)
    scale = big.size[0] / 180.0
    hx, hy = head
    crop = big.crop((int((hx - 58) * scale), int((hy - 52) * scale), int((hx + 58) * scale), int((hy + 64) * scale)))
    crop = crop.resize((box_c.img.size[0], box_c.img.size[1]), Image.LANCZOS)
    box_c.paste(crop)
    box_c.rounded(0.5, 0.5, 59.5, 59.5, 8, None, rgba(shade(rgb, 0.6)), 1.5)
    return full, tower, box_c.image()
