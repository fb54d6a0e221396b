"""Monster bodies by kind: the kind a monster's name says it is (a pebble, a tree, a toad, a horse ...).

Each drawer paints the whole creature in the monster look (flat shapes, dark outline, a lighter belly)
and answers where its head is: (x, y) of the face and the y of the head's top."""
import math

from .canvas import star_points
from .palette import rgba, shade

INK = (36, 28, 26, 255)
WHITE = (255, 255, 255)
BARK = (112, 76, 44)
STONE = (140, 132, 124)

# Words of a name and the kind of body they give. The name's own noun decides: the last known word
# before any "of" ("Thorn Golem" is a golem, "Queen of Thorns" a queen); a word may carry an ending
# ("Cloudling", "Thorns").
KIND_WORDS = {
    "mimic": "chest", "chest": "chest", "slime": "slime", "hatchling": "egg", "egg": "egg", "unicorn": "horse",
    "horse": "horse", "pegasus": "horse", "treant": "tree", "tree": "tree", "thorn": "tree", "dryad": "tree",
    "pebble": "rock", "stone": "rock", "rock": "rock", "boulder": "rock", "crag": "rock", "heart": "crystal",
    "crystal": "crystal", "golem": "golem", "colossus": "golem", "titan": "golem", "sentinel": "golem",
    "homunculus": "golem", "toad": "toad", "frog": "toad", "cloud": "cloud", "puff": "cloud", "serpent": "serpent",
    "eel": "serpent", "wyrm": "serpent", "leviathan": "serpent", "basilisk": "serpent", "snake": "serpent",
    "dragon": "drake", "drake": "drake", "lizard": "lizard", "phoenix": "bird", "harpy": "bird", "raven": "bird",
    "falcon": "bird", "owl": "bird", "seraph": "bird", "siren": "bird", "bat": "bat", "wisp": "wisp",
    "sprite": "wisp", "djinn": "wisp", "crab": "crab", "spider": "spider", "mantis": "mantis", "beetle": "beetle",
    "hound": "hound", "wolf": "hound", "fox": "hound", "boar": "boar", "shark": "shark", "imp": "imp",
    "goblin": "imp", "ghoul": "ghoul", "reaper": "ghoul", "summoner": "ghoul", "knight": "knight", "king": "knight",
    "emperor": "knight", "lord": "knight", "warden": "knight", "gatekeeper": "knight", "watcher": "knight",
    "queen": "knight", "stormcaller": "knight", "gravelord": "knight",
}


def kind_of(name):
    """The body kind a monster's name calls for, or None when no word of it is known."""
    found = None
    for word in str(name or "").lower().split(" of ")[0].split():
        word = word.strip(".,'")
        for known, kind in KIND_WORDS.items():
            if word == known or (len(known) >= 4 and word.startswith(known)):
                found = kind
                break
    return found


def mix(a, b, t):
    return tuple(int(a[i] + (b[i] - a[i]) * t) for i in range(3))


def eyes(c, points, r, s, angry=False):
    for ex, ey in points:
        c.ellipse(ex - r, ey - r, ex + r, ey + r, rgba(WHITE), INK, 1.4 * s)
        c.ellipse(ex - r * 0.5, ey - r * 0.45, ex + r * 0.5, ey + r * 0.55, INK)
        c.ellipse(ex - r * 0.25, ey - r * 0.5, ex + r * 0.05, ey - r * 0.2, rgba(WHITE))
        if angry:
            side = 1 if ex > sum(p[0] for p in points) / len(points) else -1
            c.line([(ex - side * r * 1.1, ey - r * 1.3), (ex + side * r * 0.9, ey - r * 0.8)], INK, 2.2 * s)


def smile(c, x, y, w, s):
    c.draw.arc(c.box(x - w, y - w * 0.6, x + w, y + w * 0.6), 15, 165, fill=INK, width=max(1, c.p(2 * s)))


def fangs(c, x, y, w, s):
    for side in (-1, 1):
        fx = x + side * w
        c.polygon([(fx - 3 * s, y), (fx, y + 7 * s), (fx + 3 * s, y)], rgba(WHITE), INK, 0.8 * s)


def legs(c, x, y, spread, k, rgb, s, count=2):
    for i in range(count):
        lx = x + spread * (i / max(1, count - 1) * 2 - 1)
        c.ellipse(lx - 12 * k, y - 6 * k, lx + 12 * k, y + 8 * k, rgba(shade(rgb, 0.75)), INK, 1.6 * s)


def leaf(c, x, y, angle, length, rgb, s):
    dx, dy = math.cos(angle) * length, math.sin(angle) * length
    nx, ny = -dy * 0.35, dx * 0.35
    c.polygon([(x, y), (x + dx * 0.5 + nx, y + dy * 0.5 + ny), (x + dx, y + dy), (x + dx * 0.5 - nx, y + dy * 0.5 - ny)],
              rgba(rgb), INK, 1.1 * s)


def draw_rock(c, m):
    k, s, cx, cy = m.k, m.s, m.cx, m.cy + 8 * m.k
    rock = mix(STONE, m.body, 0.35)
    pts = [(cx - 44 * k, cy + 30 * k), (cx - 50 * k, cy - 4 * k), (cx - 30 * k, cy - 34 * k), (cx + 4 * k, cy - 42 * k),
           (cx + 36 * k, cy - 30 * k), (cx + 50 * k, cy + 2 * k), (cx + 42 * k, cy + 30 * k)]
    legs(c, cx, cy + 32 * k, 26 * k, k, rock, s)
    c.polygon(pts, rgba(rock), INK, m.lw)
    # Facets and cracks of a stone.
    c.polygon([(cx - 30 * k, cy - 34 * k), (cx + 4 * k, cy - 42 * k), (cx - 6 * k, cy - 22 * k)],
              rgba(shade(rock, 1.3)))
    c.line([(cx + 22 * k, cy - 30 * k), (cx + 14 * k, cy - 16 * k), (cx + 24 * k, cy - 8 * k)], rgba(shade(rock, 0.6)),
           1.8 * s)
    c.line([(cx - 38 * k, cy + 8 * k), (cx - 28 * k, cy + 16 * k)], rgba(shade(rock, 0.6)), 1.8 * s)
    for i in range(3 + m.rarity):  # moss, embers, frost or sparks of its element
        a = m.rnd.uniform(-2.9, -0.2)
        px, py = cx + 38 * k * math.cos(a), cy + 28 * k * math.sin(a)
        r = m.rnd.uniform(3, 5) * s
        c.ellipse(px - r, py - r * 0.7, px + r, py + r * 0.7, rgba(shade(m.body, 1.1)))
    ey = cy - 6 * k
    eyes(c, [(cx - 16 * k, ey), (cx + 16 * k, ey)], 8 * k, s, angry=m.attack == 1)
    smile(c, cx, ey + 18 * k, 10 * k, s)
    return (cx, ey), cy - 42 * k


def draw_crystal(c, m):
    k, s, cx, cy = m.k, m.s, m.cx, m.cy
    c.glow(cx, cy, 70 * s, shade(m.body, 1.3), 0.8)
    pts = [(cx, cy - 58 * k), (cx + 36 * k, cy - 12 * k), (cx + 24 * k, cy + 40 * k), (cx - 24 * k, cy + 40 * k),
           (cx - 36 * k, cy - 12 * k)]
    c.polygon(pts, rgba(shade(m.body, 1.15)), INK, m.lw)
    for a, b in ((0, 2), (0, 3), (1, 4)):
        c.line([pts[a], pts[b]], rgba(shade(m.body, 0.8)), 1.2 * s)
    c.polygon([(cx, cy - 58 * k), (cx - 36 * k, cy - 12 * k), (cx - 10 * k, cy - 10 * k)], rgba(shade(m.body, 1.5)))
    eyes(c, [(cx - 12 * k, cy + 2 * k), (cx + 12 * k, cy + 2 * k)], 7 * k, s)
    return (cx, cy), cy - 58 * k


def draw_golem(c, m):
    k, s, cx, cy = m.k, m.s, m.cx, m.cy
    rock = mix(STONE, m.body, 0.4)
    dark = shade(rock, 0.75)
    for side in (-1, 1):  # legs, then arms hanging beside the body
        c.rounded(cx + side * 22 * k - 12 * k, cy + 26 * k, cx + side * 22 * k + 12 * k, cy + 56 * k, 4 * s,
                  rgba(dark), INK, 1.6 * s)
        ax = cx + side * 52 * k
        c.rounded(ax - 13 * k, cy - 24 * k, ax + 13 * k, cy + 34 * k, 6 * s, rgba(dark), INK, 1.6 * s)
        c.rounded(ax - 15 * k, cy + 28 * k, ax + 15 * k, cy + 46 * k, 5 * s, rgba(rock), INK, 1.6 * s)
    c.rounded(cx - 40 * k, cy - 30 * k, cx + 40 * k, cy + 34 * k, 10 * s, rgba(rock), INK, m.lw)
    c.polygon([(cx - 14 * k, cy - 8 * k), (cx + 14 * k, cy - 8 * k), (cx, cy + 14 * k)], rgba(shade(m.body, 1.3)),
              INK, 1.2 * s)  # the rune stone of its element
    c.line([(cx - 30 * k, cy + 20 * k), (cx - 18 * k, cy + 26 * k)], rgba(shade(rock, 0.6)), 1.8 * s)
    head = cy - 44 * k
    c.rounded(cx - 24 * k, head - 20 * k, cx + 24 * k, head + 16 * k, 7 * s, rgba(shade(rock, 1.1)), INK, m.lw)
    c.rounded(cx - 18 * k, head - 6 * k, cx + 18 * k, head + 4 * k, 3 * s, rgba(INK[:3]))
    for side in (-1, 1):
        ex = cx + side * 9 * k
        c.glow(ex, head - 1 * k, 7 * s, shade(m.body, 1.5), 1.0)
        c.ellipse(ex - 4 * k, head - 4 * k, ex + 4 * k, head + 2 * k, rgba(shade(m.body, 1.6)))
    return (cx, head), head - 20 * k


def draw_tree(c, m):
    k, s, cx, cy = m.k, m.s, m.cx, m.cy + 10 * m.k
    bark = mix(BARK, m.body, 0.15)
    for side in (-1, 1):  # roots
        c.polygon([(cx + side * 14 * k, cy + 30 * k), (cx + side * 40 * k, cy + 48 * k), (cx + side * 10 * k, cy + 44 * k)],
                  rgba(shade(bark, 0.8)), INK, 1.4 * s)
    for side in (-1, 1):  # branch arms with leaves
        arm = [(cx + side * 20 * k, cy - 2 * k), (cx + side * 44 * k, cy - 14 * k), (cx + side * 58 * k, cy - 36 * k)]
        c.line(arm, INK, 11 * s * m.grow)
        c.line(arm, rgba(bark), 7 * s * m.grow)
        for j in range(3):
            leaf(c, arm[-1][0], arm[-1][1], -math.pi / 2 + side * (0.3 + 0.5 * j), 16 * k, m.body, s)
    c.rounded(cx - 26 * k, cy - 34 * k, cx + 26 * k, cy + 44 * k, 12 * s, rgba(bark), INK, m.lw)
    for i in range(4):  # bark grain
        x = cx - 16 * k + i * 11 * k
        c.line([(x, cy + 12 * k), (x + 2 * k, cy + 38 * k)], rgba(shade(bark, 0.65)), 1.6 * s)
    # The crown of leaves in the colour of its element.
    crown = cy - 44 * k
    for dx, dy, r in ((-30, 6, 22), (30, 6, 22), (-16, -14, 24), (16, -14, 24), (0, -24, 24), (0, 0, 26)):
        x, y = cx + dx * k, crown + dy * k
        c.ellipse(x - r * k, y - r * k, x + r * k, y + r * k, rgba(m.body), INK, 1.6 * s)
    for dx, dy in ((-22, -6), (10, -22), (24, 2), (-4, -34)):
        x, y = cx + dx * k, crown + dy * k
        c.ellipse(x - 6 * k, y - 4 * k, x + 6 * k, y + 4 * k, rgba(shade(m.body, 1.35)))
    if m.element == 1:  # a burning crown
        for dx in (-20, 0, 20):
            x = cx + dx * k
            c.polygon([(x - 7 * k, crown - 30 * k), (x, crown - 52 * k), (x + 7 * k, crown - 30 * k)],
                      rgba((255, 200, 60)), INK, 1.2 * s)
    ey = cy - 16 * k
    c.ellipse(cx - 20 * k, ey - 9 * k, cx + 20 * k, ey + 22 * k, rgba(shade(bark, 1.25)))
    eyes(c, [(cx - 9 * k, ey), (cx + 9 * k, ey)], 6.5 * k, s, angry=m.attack == 1)
    c.ellipse(cx - 6 * k, ey + 10 * k, cx + 6 * k, ey + 17 * k, INK)
    return (cx, ey - 6 * k), crown - 30 * k


def draw_toad(c, m):
    k, s, cx, cy = m.k, m.s, m.cx, m.cy + 14 * m.k
    skin = m.body
    for side in (-1, 1):  # folded hind legs and front feet
        c.ellipse(cx + side * 40 * k - 20 * k, cy + 4 * k, cx + side * 40 * k + 20 * k, cy + 36 * k,
                  rgba(shade(skin, 0.85)), INK, 1.6 * s)
        fx = cx + side * 22 * k
        c.ellipse(fx - 12 * k, cy + 30 * k, fx + 12 * k, cy + 42 * k, rgba(shade(skin, 0.8)), INK, 1.4 * s)
    c.ellipse(cx - 54 * k, cy - 30 * k, cx + 54 * k, cy + 38 * k, rgba(skin), INK, m.lw)
    c.ellipse(cx - 36 * k, cy + 4 * k, cx + 36 * k, cy + 36 * k, rgba(shade(skin, 1.5)))
    for _ in range(4 + m.rarity):  # warts
        px, py = cx + m.rnd.uniform(-40, 40) * k, cy + m.rnd.uniform(-22, -4) * k
        c.ellipse(px - 3.5 * k, py - 3 * k, px + 3.5 * k, py + 3 * k, rgba(shade(skin, 0.75)))
    ey = cy - 30 * k
    for side in (-1, 1):  # eyes on bumps at the top of the head
        ex = cx + side * 28 * k
        c.ellipse(ex - 15 * k, ey - 14 * k, ex + 15 * k, ey + 12 * k, rgba(skin), INK, 1.6 * s)
    eyes(c, [(cx - 28 * k, ey - 2 * k), (cx + 28 * k, ey - 2 * k)], 9 * k, s)
    c.draw.arc(c.box(cx - 38 * k, cy - 26 * k, cx + 38 * k, cy + 2 * k), 20, 160, fill=INK, width=max(1, c.p(2.4 * s)))
    return (cx, ey + 8 * k), ey - 14 * k


def draw_horse(c, m):
    k, s, cx, cy = m.k, m.s, m.cx, m.cy + 12 * m.k
    coat = shade(m.body, 1.35)
    mane = shade(m.body, 0.9)
    for dx in (-34, -20, 22, 36):  # legs with hooves
        x = cx + dx * k
        c.rounded(x - 6 * k, cy + 8 * k, x + 6 * k, cy + 46 * k, 3 * s, rgba(coat), INK, 1.4 * s)
        c.rounded(x - 7 * k, cy + 40 * k, x + 7 * k, cy + 48 * k, 2 * s, rgba((80, 70, 90)), INK, 1.2 * s)
    tail = [(cx - 46 * k, cy - 6 * k), (cx - 62 * k, cy + 6 * k), (cx - 60 * k, cy + 30 * k)]
    c.line(tail, INK, 12 * s * m.grow)
    c.line(tail, rgba(mane), 8 * s * m.grow)
    c.ellipse(cx - 50 * k, cy - 22 * k, cx + 46 * k, cy + 22 * k, rgba(coat), INK, m.lw)
    # Neck and head turned to the viewer's right.
    c.polygon([(cx + 20 * k, cy - 14 * k), (cx + 30 * k, cy - 52 * k), (cx + 50 * k, cy - 52 * k), (cx + 44 * k, cy - 4 * k)],
              rgba(coat), INK, m.lw)
    hx, hy = cx + 46 * k, cy - 54 * k
    c.ellipse(hx - 20 * k, hy - 16 * k, hx + 20 * k, hy + 14 * k, rgba(coat), INK, m.lw)
    c.ellipse(hx + 4 * k, hy - 4 * k, hx + 30 * k, hy + 16 * k, rgba(coat), INK, m.lw)  # muzzle
    c.ellipse(hx + 20 * k, hy + 4 * k, hx + 24 * k, hy + 8 * k, INK)
    c.polygon([(hx - 14 * k, hy - 12 * k), (hx - 10 * k, hy - 30 * k), (hx - 4 * k, hy - 14 * k)], rgba(coat), INK, 1.4 * s)
    # The horn.
    c.polygon([(hx - 2 * k, hy - 14 * k), (hx + 10 * k, hy - 50 * k), (hx + 8 * k, hy - 12 * k)], rgba((250, 220, 120)),
              INK, 1.4 * s)
    for t in (0.35, 0.6):
        c.line([(hx - 2 * k + 12 * k * t, hy - 14 * k - 36 * k * t), (hx + 8 * k + 2 * k * t, hy - 12 * k - 38 * k * t)],
               rgba((200, 160, 60)), 1.2 * s)
    for i in range(4):  # the mane along the neck
        y = hy - 6 * k + i * 11 * k
        c.ellipse(hx - 26 * k - i * 2 * k, y - 7 * k, hx - 12 * k - i * 2 * k, y + 7 * k, rgba(mane), INK, 1.2 * s)
    eyes(c, [(hx + 2 * k, hy - 3 * k)], 6 * k, s)
    return (hx, hy), hy - 50 * k


def draw_cloud(c, m):
    k, s, cx, cy = m.k, m.s, m.cx, m.cy
    puff = shade(m.body, 1.6)
    for dx, dy, r in ((-40, 10, 24), (40, 10, 24), (-22, -16, 28), (22, -16, 28), (0, -30, 28), (0, 12, 34)):
        x, y = cx + dx * k, cy + dy * k
        c.ellipse(x - r * k, y - r * k, x + r * k, y + r * k, rgba(puff), INK, m.lw)
    for dx, dy, r in ((-40, 10, 22.5), (40, 10, 22.5), (-22, -16, 26.5), (22, -16, 26.5), (0, -30, 26.5), (0, 12, 32.5)):
        x, y = cx + dx * k, cy + dy * k
        c.ellipse(x - r * k, y - r * k, x + r * k, y + r * k, rgba(puff))
    c.ellipse(cx - 30 * k, cy + 20 * k, cx + 30 * k, cy + 40 * k, rgba(shade(m.body, 1.2)))
    for dx in (-18, 0, 18):  # a drizzle, sparks or embers of its element below
        x = cx + dx * k
        c.polygon([(x - 3 * k, cy + 48 * k), (x, cy + 40 * k), (x + 3 * k, cy + 48 * k), (x, cy + 54 * k)],
                  rgba(m.body), INK, 1 * s)
    ey = cy - 4 * k
    eyes(c, [(cx - 14 * k, ey), (cx + 14 * k, ey)], 8 * k, s)
    for side in (-1, 1):
        c.ellipse(cx + side * 26 * k - 6 * k, ey + 10 * k, cx + side * 26 * k + 6 * k, ey + 16 * k, rgba((250, 150, 170)))
    smile(c, cx, ey + 16 * k, 8 * k, s)
    return (cx, ey), cy - 58 * k


def draw_serpent(c, m):
    k, s, cx, cy = m.k, m.s, m.cx, m.cy + 20 * m.k
    scale_rgb = m.body
    for r, dy in ((46, 26), (34, 6)):  # coils, largest below
        c.ellipse(cx - r * k, cy + dy * k - r * 0.45 * k, cx + r * k, cy + dy * k + r * 0.45 * k, rgba(scale_rgb), INK, m.lw)
        c.ellipse(cx - r * 0.7 * k, cy + dy * k - r * 0.1 * k, cx + r * 0.7 * k, cy + dy * k + r * 0.35 * k,
                  rgba(shade(scale_rgb, 1.45)))
    neck = [(cx + 10 * k, cy), (cx + 4 * k, cy - 26 * k), (cx - 4 * k, cy - 44 * k)]
    c.line(neck, INK, 24 * s * m.grow)
    c.line(neck, rgba(scale_rgb), 20 * s * m.grow)
    hx, hy = cx - 4 * k, cy - 56 * k
    c.ellipse(hx - 24 * k, hy - 18 * k, hx + 24 * k, hy + 16 * k, rgba(scale_rgb), INK, m.lw)
    c.polygon([(hx - 4 * k, hy + 14 * k), (hx, hy + 26 * k), (hx + 4 * k, hy + 14 * k)], rgba((200, 50, 60)))  # tongue
    if m.element == 2:  # a fin of the sea serpents
        c.polygon([(hx - 6 * k, hy - 16 * k), (hx + 2 * k, hy - 34 * k), (hx + 14 * k, hy - 14 * k)],
                  rgba(shade(scale_rgb, 1.3)), INK, 1.2 * s)
    eyes(c, [(hx - 10 * k, hy - 4 * k), (hx + 10 * k, hy - 4 * k)], 6.5 * k, s, angry=True)
    return (hx, hy), hy - 18 * k


def draw_lizard(c, m, winged=False):
    k, s, cx, cy = m.k, m.s, m.cx, m.cy + 10 * m.k
    skin = m.body
    tail = [(cx + 26 * k, cy + 26 * k), (cx + 56 * k, cy + 20 * k), (cx + 66 * k, cy - 4 * k)]
    c.line(tail, INK, 16 * s * m.grow)
    c.line(tail, rgba(skin), 12 * s * m.grow)
    if winged:
        for side in (-1, 1):
            base = cx + side * 20 * k
            c.polygon([(base, cy - 10 * k), (base + side * 50 * k, cy - 56 * k), (base + side * 46 * k, cy - 20 * k),
                       (base + side * 56 * k, cy - 10 * k), (base + side * 20 * k, cy + 6 * k)],
                      rgba(shade(skin, 0.8)), INK, 1.6 * s)
    legs(c, cx, cy + 36 * k, 22 * k, k, skin, s)
    c.ellipse(cx - 32 * k, cy - 24 * k, cx + 32 * k, cy + 40 * k, rgba(skin), INK, m.lw)
    c.ellipse(cx - 20 * k, cy - 4 * k, cx + 20 * k, cy + 36 * k, rgba(shade(skin, 1.45)))
    for i in range(3):
        y = cy - 2 * k + i * 11 * k
        c.line([(cx - 14 * k, y), (cx + 14 * k, y)], rgba(shade(skin, 1.2)), 1.2 * s)
    hx, hy = cx, cy - 36 * k
    c.ellipse(hx - 28 * k, hy - 20 * k, hx + 28 * k, hy + 18 * k, rgba(skin), INK, m.lw)
    c.ellipse(hx - 18 * k, hy + 2 * k, hx + 18 * k, hy + 20 * k, rgba(skin), INK, 1.4 * s)  # snout
    for side in (-1, 1):
        c.ellipse(hx + side * 6 * k - 2 * k, hy + 8 * k, hx + side * 6 * k + 2 * k, hy + 11 * k, INK)
    if winged:
        for side in (-1, 1):
            c.polygon([(hx + side * 12 * k, hy - 16 * k), (hx + side * 22 * k, hy - 38 * k), (hx + side * 22 * k, hy - 12 * k)],
                      rgba((240, 226, 190)), INK, 1.2 * s)
    else:
        for i in range(3):  # a crest of spines
            c.polygon([(hx - 6 * k + i * 6 * k, hy - 18 * k), (hx - 3 * k + i * 6 * k, hy - 28 * k), (hx + i * 6 * k, hy - 18 * k)],
                      rgba(shade(skin, 0.7)), INK, 1 * s)
    eyes(c, [(hx - 13 * k, hy - 6 * k), (hx + 13 * k, hy - 6 * k)], 7 * k, s, angry=winged)
    return (hx, hy), hy - (38 if winged else 28) * k


def draw_bird(c, m):
    k, s, cx, cy = m.k, m.s, m.cx, m.cy + 6 * m.k
    plume = m.body
    for side in (-1, 1):  # wings spread
        base = cx + side * 26 * k
        pts = [(base, cy - 14 * k)]
        for i in range(4):
            pts.append((base + side * (30 + i * 8) * k, cy - (44 - i * 16) * k))
            pts.append((base + side * (24 + i * 8) * k, cy - (34 - i * 16) * k))
        pts.append((base, cy + 20 * k))
        c.polygon(pts, rgba(shade(plume, 0.8)), INK, 1.6 * s)
    for dx in (-10, 0, 10):  # tail feathers
        c.polygon([(cx + dx * k - 5 * k, cy + 30 * k), (cx + dx * 1.6 * k, cy + 56 * k), (cx + dx * k + 5 * k, cy + 30 * k)],
                  rgba(shade(plume, 0.9)), INK, 1.2 * s)
    for side in (-1, 1):  # talons
        x = cx + side * 12 * k
        c.line([(x, cy + 34 * k), (x, cy + 46 * k)], rgba((230, 170, 60)), 3 * s)
        for d in (-1, 0, 1):
            c.line([(x, cy + 46 * k), (x + d * 6 * k, cy + 52 * k)], rgba((230, 170, 60)), 2 * s)
    c.ellipse(cx - 30 * k, cy - 26 * k, cx + 30 * k, cy + 38 * k, rgba(plume), INK, m.lw)
    c.ellipse(cx - 18 * k, cy - 2 * k, cx + 18 * k, cy + 34 * k, rgba(shade(plume, 1.5)))
    hx, hy = cx, cy - 34 * k
    c.ellipse(hx - 24 * k, hy - 22 * k, hx + 24 * k, hy + 20 * k, rgba(plume), INK, m.lw)
    for i in range(3):  # a crest of feathers
        c.polygon([(hx - 8 * k + i * 8 * k, hy - 18 * k), (hx - 12 * k + i * 10 * k, hy - 36 * k),
                   (hx - 2 * k + i * 8 * k, hy - 20 * k)], rgba(shade(plume, 1.2)), INK, 1.1 * s)
    eyes(c, [(hx - 10 * k, hy - 4 * k), (hx + 10 * k, hy - 4 * k)], 7.5 * k, s, angry=m.attack == 1)
    c.polygon([(hx - 7 * k, hy + 6 * k), (hx + 7 * k, hy + 6 * k), (hx, hy + 20 * k)], rgba((245, 180, 50)), INK, 1.2 * s)
    return (hx, hy), hy - 36 * k


def draw_bat(c, m):
    k, s, cx, cy = m.k, m.s, m.cx, m.cy
    fur = shade(m.body, 0.7)
    for side in (-1, 1):
        base = cx + side * 20 * k
        c.polygon([(base, cy - 12 * k), (base + side * 36 * k, cy - 40 * k), (base + side * 70 * k, cy - 20 * k),
                   (base + side * 56 * k, cy + 2 * k), (base + side * 44 * k, cy - 4 * k), (base + side * 34 * k, cy + 16 * k),
                   (base + side * 20 * k, cy + 6 * k), (base, cy + 16 * k)], rgba(shade(m.body, 0.95)), INK, 1.6 * s)
        c.polygon([(cx + side * 10 * k, cy - 30 * k), (cx + side * 24 * k, cy - 62 * k), (cx + side * 26 * k, cy - 26 * k)],
                  rgba(fur), INK, 1.4 * s)  # big ears
    c.ellipse(cx - 28 * k, cy - 36 * k, cx + 28 * k, cy + 30 * k, rgba(fur), INK, m.lw)
    c.ellipse(cx - 16 * k, cy - 4 * k, cx + 16 * k, cy + 26 * k, rgba(shade(fur, 1.4)))
    eyes(c, [(cx - 11 * k, cy - 14 * k), (cx + 11 * k, cy - 14 * k)], 7 * k, s)
    fangs(c, cx, cy - 2 * k, 5 * k, s)
    return (cx, cy - 14 * k), cy - 62 * k


def draw_wisp(c, m):
    k, s, cx, cy = m.k, m.s, m.cx, m.cy
    c.glow(cx, cy, 72 * s, shade(m.body, 1.4), 0.9)
    flame = [(cx, cy - 62 * k), (cx + 16 * k, cy - 34 * k), (cx + 36 * k, cy - 26 * k), (cx + 40 * k, cy + 10 * k),
             (cx + 24 * k, cy + 38 * k), (cx, cy + 46 * k), (cx - 24 * k, cy + 38 * k), (cx - 40 * k, cy + 10 * k),
             (cx - 30 * k, cy - 30 * k), (cx - 10 * k, cy - 24 * k)]
    c.polygon(flame, rgba(shade(m.body, 1.2)), INK, m.lw)
    c.polygon([(x * 0.6 + cx * 0.4, y * 0.6 + (cy + 20 * k) * 0.4) for x, y in flame], rgba(shade(m.body, 1.7)))
    eyes(c, [(cx - 12 * k, cy + 4 * k), (cx + 12 * k, cy + 4 * k)], 7 * k, s)
    smile(c, cx, cy + 18 * k, 6 * k, s)
    return (cx, cy + 4 * k), cy - 62 * k


def draw_crab(c, m):
    k, s, cx, cy = m.k, m.s, m.cx, m.cy + 14 * m.k
    shell = m.body
    for side in (-1, 1):
        for i in range(3):  # legs
            x = cx + side * (30 + i * 6) * k
            c.line([(x, cy + 6 * k), (x + side * 16 * k, cy + 22 * k + i * 4 * k), (x + side * 20 * k, cy + 40 * k)], INK,
                   5 * s)
            c.line([(x, cy + 6 * k), (x + side * 16 * k, cy + 22 * k + i * 4 * k), (x + side * 20 * k, cy + 40 * k)],
                   rgba(shade(shell, 0.85)), 3 * s)
        px, py = cx + side * 58 * k, cy - 34 * k  # pincers raised
        c.line([(cx + side * 36 * k, cy - 6 * k), (px, py + 14 * k)], INK, 8 * s)
        c.line([(cx + side * 36 * k, cy - 6 * k), (px, py + 14 * k)], rgba(shell), 5 * s)
        c.polygon([(px - 14 * k, py + 14 * k), (px - 16 * k, py - 10 * k), (px, py - 18 * k), (px + 4 * k, py - 4 * k),
                   (px - 4 * k, py - 2 * k), (px + 14 * k, py + 10 * k)], rgba(shell), INK, 1.6 * s)
    c.ellipse(cx - 48 * k, cy - 26 * k, cx + 48 * k, cy + 24 * k, rgba(shell), INK, m.lw)
    c.ellipse(cx - 30 * k, cy - 18 * k, cx + 30 * k, cy - 4 * k, rgba(shade(shell, 1.35)))
    for side in (-1, 1):  # eyes on stalks
        ex = cx + side * 14 * k
        c.line([(ex, cy - 20 * k), (ex, cy - 38 * k)], INK, 3 * s)
    eyes(c, [(cx - 14 * k, cy - 42 * k), (cx + 14 * k, cy - 42 * k)], 7 * k, s)
    smile(c, cx, cy + 2 * k, 8 * k, s)
    return (cx, cy - 30 * k), cy - 50 * k


def draw_spider(c, m):
    k, s, cx, cy = m.k, m.s, m.cx, m.cy + 10 * m.k
    body = shade(m.body, 0.7)
    for side in (-1, 1):
        for i in range(4):
            knee = (cx + side * (44 + i * 4) * k, cy - (30 - i * 16) * k)
            foot = (cx + side * (60 + i * 2) * k, cy + (4 + i * 12) * k)
            c.line([(cx + side * 18 * k, cy), knee, foot], INK, 6 * s)
            c.line([(cx + side * 18 * k, cy), knee, foot], rgba(shade(body, 1.2)), 3.5 * s)
    c.ellipse(cx - 34 * k, cy - 4 * k, cx + 34 * k, cy + 52 * k, rgba(body), INK, m.lw)
    c.polygon(star_points(cx, cy + 26 * k, 12 * k, 5 * k, 4), rgba(shade(m.body, 1.4)))  # the mark of its element
    c.ellipse(cx - 26 * k, cy - 40 * k, cx + 26 * k, cy + 8 * k, rgba(body), INK, m.lw)
    eyes(c, [(cx - 10 * k, cy - 20 * k), (cx + 10 * k, cy - 20 * k)], 6.5 * k, s, angry=True)
    for side in (-1, 1):
        c.ellipse(cx + side * 20 * k - 3 * k, cy - 32 * k, cx + side * 20 * k + 3 * k, cy - 26 * k, INK)
    fangs(c, cx, cy - 4 * k, 5 * k, s)
    return (cx, cy - 18 * k), cy - 40 * k


def draw_mantis(c, m):
    k, s, cx, cy = m.k, m.s, m.cx, m.cy + 8 * m.k
    skin = m.body
    for side in (-1, 1):
        for i in range(2):
            c.line([(cx + side * 10 * k, cy + 24 * k + i * 10 * k), (cx + side * 34 * k, cy + 30 * k + i * 10 * k),
                    (cx + side * 38 * k, cy + 52 * k)], INK, 4 * s)
    c.ellipse(cx - 18 * k, cy - 6 * k, cx + 18 * k, cy + 58 * k, rgba(skin), INK, m.lw)
    for side in (-1, 1):  # scythe arms
        elbow = (cx + side * 34 * k, cy - 10 * k)
        c.line([(cx + side * 10 * k, cy), elbow], INK, 9 * s)
        c.line([(cx + side * 10 * k, cy), elbow], rgba(skin), 6 * s)
        c.polygon([elbow, (elbow[0] + side * 12 * k, elbow[1] - 36 * k), (elbow[0] + side * 4 * k, elbow[1] - 36 * k),
                   (elbow[0] - side * 2 * k, elbow[1] - 6 * k)], rgba(shade(skin, 1.3)), INK, 1.4 * s)
    hx, hy = cx, cy - 22 * k
    c.polygon([(hx - 30 * k, hy - 12 * k), (hx + 30 * k, hy - 12 * k), (hx, hy + 22 * k)], rgba(skin), INK, m.lw)
    for side in (-1, 1):
        c.line([(hx + side * 6 * k, hy - 12 * k), (hx + side * 18 * k, hy - 40 * k)], INK, 2 * s)
    eyes(c, [(hx - 18 * k, hy - 8 * k), (hx + 18 * k, hy - 8 * k)], 8 * k, s)
    return (hx, hy), hy - 40 * k


def draw_beetle(c, m):
    k, s, cx, cy = m.k, m.s, m.cx, m.cy + 10 * m.k
    shell = m.body
    for side in (-1, 1):
        for i in range(3):
            y = cy - 4 * k + i * 18 * k
            c.line([(cx + side * 30 * k, y), (cx + side * 50 * k, y + 8 * k)], INK, 5 * s)
    c.ellipse(cx - 40 * k, cy - 22 * k, cx + 40 * k, cy + 52 * k, rgba(shell), INK, m.lw)
    c.line([(cx, cy - 20 * k), (cx, cy + 50 * k)], INK, 1.8 * s)
    for side in (-1, 1):
        c.ellipse(cx + side * 20 * k - 8 * k, cy - 6 * k, cx + side * 20 * k + 6 * k, cy + 6 * k, rgba(shade(shell, 1.5)))
    hx, hy = cx, cy - 30 * k
    c.ellipse(hx - 24 * k, hy - 16 * k, hx + 24 * k, hy + 14 * k, rgba(shade(shell, 0.6)), INK, m.lw)
    c.polygon([(hx - 4 * k, hy - 12 * k), (hx, hy - 42 * k), (hx + 10 * k, hy - 34 * k), (hx + 4 * k, hy - 12 * k)],
              rgba(shade(shell, 0.6)), INK, 1.4 * s)  # the horn of a beetle
    eyes(c, [(hx - 10 * k, hy - 2 * k), (hx + 10 * k, hy - 2 * k)], 6 * k, s)
    return (hx, hy), hy - 42 * k


def draw_hound(c, m, tusks=False):
    k, s, cx, cy = m.k, m.s, m.cx, m.cy + 10 * m.k
    fur = m.body
    tail = [(cx + 30 * k, cy + 20 * k), (cx + 56 * k, cy), (cx + 60 * k, cy - 24 * k)]
    c.line(tail, INK, 14 * s * m.grow)
    c.line(tail, rgba(fur), 10 * s * m.grow)
    legs(c, cx, cy + 42 * k, 24 * k, k, fur, s)
    c.ellipse(cx - 36 * k, cy - 12 * k, cx + 36 * k, cy + 44 * k, rgba(fur), INK, m.lw)
    c.ellipse(cx - 20 * k, cy + 4 * k, cx + 20 * k, cy + 40 * k, rgba(shade(fur, 1.45)))
    hx, hy = cx, cy - 30 * k
    if not tusks:
        for side in (-1, 1):  # pointed ears
            c.polygon([(hx + side * 10 * k, hy - 16 * k), (hx + side * 28 * k, hy - 48 * k), (hx + side * 30 * k, hy - 8 * k)],
                      rgba(fur), INK, 1.4 * s)
            c.polygon([(hx + side * 16 * k, hy - 16 * k), (hx + side * 26 * k, hy - 36 * k), (hx + side * 26 * k, hy - 12 * k)],
                      rgba(shade(fur, 1.5)))
    else:
        for side in (-1, 1):
            c.polygon([(hx + side * 14 * k, hy - 14 * k), (hx + side * 30 * k, hy - 30 * k), (hx + side * 28 * k, hy - 6 * k)],
                      rgba(fur), INK, 1.4 * s)
    c.ellipse(hx - 30 * k, hy - 24 * k, hx + 30 * k, hy + 22 * k, rgba(fur), INK, m.lw)
    if not tusks:  # a long muzzle, the nose at its end
        c.ellipse(hx - 14 * k, hy + 2 * k, hx + 14 * k, hy + 24 * k, rgba(shade(fur, 1.5)), INK, 1.4 * s)
        c.ellipse(hx - 6 * k, hy + 4 * k, hx + 6 * k, hy + 11 * k, INK)
    else:  # a pig snout and tusks
        c.ellipse(hx - 13 * k, hy + 2 * k, hx + 13 * k, hy + 18 * k, rgba(shade(fur, 1.3)), INK, 1.4 * s)
        for side in (-1, 1):
            c.ellipse(hx + side * 5 * k - 2.5 * k, hy + 7 * k, hx + side * 5 * k + 2.5 * k, hy + 13 * k, INK)
            c.polygon([(hx + side * 14 * k, hy + 14 * k), (hx + side * 22 * k, hy - 2 * k), (hx + side * 18 * k, hy + 18 * k)],
                      rgba((250, 245, 225)), INK, 1 * s)
    eyes(c, [(hx - 12 * k, hy - 8 * k), (hx + 12 * k, hy - 8 * k)], 7 * k, s, angry=m.attack == 1)
    if m.attack == 1 and not tusks:
        fangs(c, hx, hy + 20 * k, 5 * k, s)
    return (hx, hy), hy - 48 * k


def draw_shark(c, m):
    k, s, cx, cy = m.k, m.s, m.cx, m.cy + 6 * m.k
    skin = m.body
    c.polygon([(cx - 44 * k, cy + 4 * k), (cx - 68 * k, cy - 24 * k), (cx - 60 * k, cy + 6 * k), (cx - 68 * k, cy + 34 * k)],
              rgba(shade(skin, 0.85)), INK, 1.6 * s)  # tail fin
    c.polygon([(cx - 6 * k, cy - 26 * k), (cx + 8 * k, cy - 60 * k), (cx + 22 * k, cy - 24 * k)], rgba(shade(skin, 0.85)),
              INK, 1.6 * s)  # dorsal fin
    c.ellipse(cx - 52 * k, cy - 30 * k, cx + 56 * k, cy + 32 * k, rgba(skin), INK, m.lw)
    c.ellipse(cx - 36 * k, cy + 2 * k, cx + 50 * k, cy + 30 * k, rgba(shade(skin, 1.6)))
    c.polygon([(cx - 4 * k, cy + 16 * k), (cx - 20 * k, cy + 44 * k), (cx + 10 * k, cy + 24 * k)], rgba(shade(skin, 0.85)),
              INK, 1.4 * s)
    for i in range(3):  # gills
        x = cx - 4 * k - i * 7 * k
        c.line([(x, cy - 10 * k), (x - 2 * k, cy + 4 * k)], rgba(shade(skin, 0.6)), 1.6 * s)
    eyes(c, [(cx + 30 * k, cy - 10 * k)], 7 * k, s, angry=False)
    c.line([(cx + 20 * k, cy + 12 * k), (cx + 50 * k, cy + 8 * k)], INK, 2 * s)
    for i in range(4):
        x = cx + 24 * k + i * 7 * k
        c.polygon([(x, cy + 11 * k), (x + 3 * k, cy + 17 * k), (x + 6 * k, cy + 10 * k)], rgba(WHITE), INK, 0.6 * s)
    return (cx + 26 * k, cy - 6 * k), cy - 60 * k


def draw_imp(c, m, ghoulish=False):
    k, s, cx, cy = m.k, m.s, m.cx, m.cy + 10 * m.k
    skin = shade(mix(m.body, (170, 190, 160), 0.5), 0.9) if ghoulish else m.body
    if not ghoulish:
        tail = [(cx + 18 * k, cy + 30 * k), (cx + 46 * k, cy + 26 * k), (cx + 52 * k, cy + 2 * k)]
        c.line(tail, INK, 7 * s)
        c.line(tail, rgba(skin), 4 * s)
        c.polygon([(cx + 46 * k, cy + 2 * k), (cx + 52 * k, cy - 12 * k), (cx + 60 * k, cy + 2 * k), (cx + 52 * k, cy + 8 * k)],
                  rgba(skin), INK, 1.2 * s)
    legs(c, cx, cy + 44 * k, 14 * k, k, skin, s)
    if ghoulish:  # a ragged robe
        c.polygon([(cx - 30 * k, cy - 10 * k), (cx + 30 * k, cy - 10 * k), (cx + 38 * k, cy + 44 * k), (cx + 20 * k, cy + 36 * k),
                   (cx + 6 * k, cy + 46 * k), (cx - 8 * k, cy + 36 * k), (cx - 22 * k, cy + 46 * k), (cx - 38 * k, cy + 42 * k)],
                  rgba((70, 62, 80)), INK, m.lw)
    else:
        c.ellipse(cx - 24 * k, cy - 8 * k, cx + 24 * k, cy + 44 * k, rgba(skin), INK, m.lw)
        c.ellipse(cx - 14 * k, cy + 6 * k, cx + 14 * k, cy + 38 * k, rgba(shade(skin, 1.4)))
    for side in (-1, 1):  # thin arms with claws
        arm = [(cx + side * 20 * k, cy), (cx + side * 36 * k, cy + 14 * k), (cx + side * 40 * k, cy + 28 * k)]
        c.line(arm, INK, 8 * s)
        c.line(arm, rgba(skin), 5 * s)
    hx, hy = cx, cy - 26 * k
    for side in (-1, 1):  # long pointed ears
        c.polygon([(hx + side * 20 * k, hy - 8 * k), (hx + side * 48 * k, hy - 22 * k), (hx + side * 22 * k, hy + 8 * k)],
                  rgba(skin), INK, 1.4 * s)
    c.ellipse(hx - 28 * k, hy - 26 * k, hx + 28 * k, hy + 24 * k, rgba(skin), INK, m.lw)
    if not ghoulish:  # little horns
        for side in (-1, 1):
            c.polygon([(hx + side * 8 * k, hy - 22 * k), (hx + side * 16 * k, hy - 40 * k), (hx + side * 18 * k, hy - 18 * k)],
                      rgba((250, 230, 200)), INK, 1.2 * s)
    else:
        c.ellipse(hx - 18 * k, hy - 4 * k, hx + 18 * k, hy + 22 * k, rgba(shade(skin, 0.8)))
    eyes(c, [(hx - 11 * k, hy - 6 * k), (hx + 11 * k, hy - 6 * k)], 7.5 * k, s, angry=True)
    c.draw.arc(c.box(hx - 12 * k, hy + 2 * k, hx + 12 * k, hy + 16 * k), 10, 170, fill=INK, width=max(1, c.p(2 * s)))
    fangs(c, hx, hy + 12 * k, 6 * k, s)
    return (hx, hy), hy - (40 if not ghoulish else 26) * k


def draw_knight(c, m):
    k, s, cx, cy = m.k, m.s, m.cx, m.cy + 8 * m.k
    metal = mix((170, 176, 188), m.body, 0.35)
    cape = shade(m.body, 0.8)
    c.polygon([(cx - 34 * k, cy - 24 * k), (cx + 34 * k, cy - 24 * k), (cx + 48 * k, cy + 52 * k), (cx - 48 * k, cy + 52 * k)],
              rgba(cape), INK, m.lw)
    for side in (-1, 1):
        c.rounded(cx + side * 14 * k - 9 * k, cy + 24 * k, cx + side * 14 * k + 9 * k, cy + 54 * k, 3 * s,
                  rgba(shade(metal, 0.8)), INK, 1.4 * s)
    c.rounded(cx - 30 * k, cy - 26 * k, cx + 30 * k, cy + 32 * k, 10 * s, rgba(metal), INK, m.lw)
    c.polygon([(cx - 16 * k, cy - 14 * k), (cx + 16 * k, cy - 14 * k), (cx + 12 * k, cy + 12 * k), (cx, cy + 22 * k),
               (cx - 12 * k, cy + 12 * k)], rgba(shade(m.body, 1.1)), INK, 1.4 * s)  # the shield crest of its element
    for side in (-1, 1):  # shoulder plates
        c.ellipse(cx + side * 32 * k - 14 * k, cy - 30 * k, cx + side * 32 * k + 14 * k, cy - 10 * k,
                  rgba(shade(metal, 1.15)), INK, 1.4 * s)
    # A sword held up on the right.
    sx = cx + 46 * k
    c.polygon([(sx - 4 * k, cy - 2 * k), (sx - 4 * k, cy - 60 * k), (sx, cy - 68 * k), (sx + 4 * k, cy - 60 * k),
               (sx + 4 * k, cy - 2 * k)], rgba((226, 232, 240)), INK, 1.2 * s)
    c.rounded(sx - 12 * k, cy - 4 * k, sx + 12 * k, cy + 2 * k, 2 * s, rgba((200, 160, 60)), INK, 1 * s)
    hx, hy = cx, cy - 46 * k
    c.rounded(hx - 22 * k, hy - 22 * k, hx + 22 * k, hy + 20 * k, 10 * s, rgba(shade(metal, 1.1)), INK, m.lw)
    c.rounded(hx - 16 * k, hy - 6 * k, hx + 16 * k, hy + 2 * k, 2 * s, rgba(INK[:3]))  # the visor
    for side in (-1, 1):
        c.ellipse(hx + side * 8 * k - 3 * k, hy - 5 * k, hx + side * 8 * k + 3 * k, hy + 1 * k, rgba(shade(m.body, 1.6)))
    c.polygon([(hx - 4 * k, hy - 22 * k), (hx, hy - 38 * k), (hx + 14 * k, hy - 34 * k), (hx + 4 * k, hy - 22 * k)],
              rgba(shade(m.body, 1.1)), INK, 1.2 * s)  # plume
    return (hx, hy), hy - 22 * k


def draw_chest(c, m):
    k, s, cx, cy = m.k, m.s, m.cx, m.cy + 14 * m.k
    wood = mix(BARK, m.body, 0.25)
    gold = (232, 186, 60)
    c.rounded(cx - 46 * k, cy - 6 * k, cx + 46 * k, cy + 40 * k, 4 * s, rgba(wood), INK, m.lw)
    c.polygon([(cx - 46 * k, cy - 12 * k), (cx - 40 * k, cy - 52 * k), (cx + 40 * k, cy - 52 * k), (cx + 46 * k, cy - 12 * k)],
              rgba(shade(wood, 1.15)), INK, m.lw)  # the lid, open
    c.polygon([(cx - 42 * k, cy - 12 * k), (cx + 42 * k, cy - 12 * k), (cx + 40 * k, cy - 2 * k), (cx - 40 * k, cy - 2 * k)],
              rgba((120, 30, 40)), INK, 1.4 * s)  # the maw
    for i in range(7):  # teeth above and below
        x = cx - 36 * k + i * 12 * k
        c.polygon([(x - 5 * k, cy - 12 * k), (x, cy - 4 * k), (x + 5 * k, cy - 12 * k)], rgba(WHITE), INK, 0.8 * s)
        c.polygon([(x - 5 * k, cy - 2 * k), (x, cy - 9 * k), (x + 5 * k, cy - 2 * k)], rgba(WHITE), INK, 0.8 * s)
    c.polygon([(cx - 6 * k, cy - 6 * k), (cx + 18 * k, cy + 2 * k), (cx + 22 * k, cy + 22 * k), (cx + 10 * k, cy + 10 * k)],
              rgba((230, 90, 110)), INK, 1.2 * s)  # tongue
    for x in (-30, 30):
        c.rounded(cx + x * k - 4 * k, cy - 50 * k, cx + x * k + 4 * k, cy + 40 * k, 1 * s, rgba(gold), INK, 1 * s)
    c.rounded(cx - 7 * k, cy + 6 * k, cx + 7 * k, cy + 20 * k, 2 * s, rgba(gold), INK, 1.2 * s)
    eyes(c, [(cx - 16 * k, cy - 34 * k), (cx + 16 * k, cy - 34 * k)], 8 * k, s, angry=True)
    return (cx, cy - 30 * k), cy - 52 * k


def draw_slime(c, m):
    k, s, cx, cy = m.k, m.s, m.cx, m.cy + 16 * m.k
    goo = shade(m.body, 1.15)
    pts = [(cx + 50 * k * math.cos(t), cy + (36 if math.sin(t) > 0 else 46) * k * math.sin(t) * (1 - 0.15 * math.cos(3 * t)))
           for t in [2 * math.pi * i / 40 for i in range(40)]]
    c.polygon(pts, rgba(goo, 235), INK, m.lw)
    c.ellipse(cx - 30 * k, cy - 34 * k, cx - 14 * k, cy - 20 * k, rgba(shade(goo, 1.7)))
    for _ in range(3):  # bubbles
        bx, by = cx + m.rnd.uniform(-30, 30) * k, cy + m.rnd.uniform(0, 24) * k
        c.ellipse(bx - 4 * k, by - 4 * k, bx + 4 * k, by + 4 * k, rgba(shade(goo, 1.4)), INK, 0.8 * s)
    eyes(c, [(cx - 14 * k, cy - 10 * k), (cx + 14 * k, cy - 10 * k)], 8 * k, s)
    smile(c, cx, cy + 6 * k, 9 * k, s)
    return (cx, cy - 10 * k), cy - 46 * k


def draw_egg(c, m):
    k, s, cx, cy = m.k, m.s, m.cx, m.cy + 8 * m.k
    chick = shade(m.body, 1.2)
    c.ellipse(cx - 30 * k, cy - 46 * k, cx + 30 * k, cy + 10 * k, rgba(chick), INK, m.lw)  # the hatchling's head
    for side in (-1, 1):
        c.polygon([(cx + side * 6 * k, cy - 44 * k), (cx + side * 10 * k, cy - 60 * k), (cx + side * 16 * k, cy - 40 * k)],
                  rgba(chick), INK, 1.2 * s)
    eyes(c, [(cx - 11 * k, cy - 22 * k), (cx + 11 * k, cy - 22 * k)], 7 * k, s)
    c.polygon([(cx - 6 * k, cy - 12 * k), (cx + 6 * k, cy - 12 * k), (cx, cy - 4 * k)], rgba((245, 170, 50)), INK, 1 * s)
    shell = (250, 244, 226)
    zig = [(cx - 42 * k + i * 12 * k, cy - 6 * k + (8 if i % 2 else 0) * k) for i in range(8)]
    c.polygon(zig + [(cx + 44 * k, cy + 20 * k), (cx + 30 * k, cy + 48 * k), (cx - 30 * k, cy + 48 * k),
                     (cx - 44 * k, cy + 20 * k)], rgba(shell), INK, m.lw)
    for _ in range(4):  # spots of its element
        px, py = cx + m.rnd.uniform(-28, 28) * k, cy + m.rnd.uniform(14, 38) * k
        c.ellipse(px - 5 * k, py - 4 * k, px + 5 * k, py + 4 * k, rgba(m.body))
    return (cx, cy - 22 * k), cy - 60 * k


DRAWERS = {
    "rock": draw_rock, "crystal": draw_crystal, "golem": draw_golem, "tree": draw_tree, "toad": draw_toad,
    "horse": draw_horse, "cloud": draw_cloud, "serpent": draw_serpent, "lizard": draw_lizard,
    "drake": lambda c, m: draw_lizard(c, m, winged=True), "bird": draw_bird, "bat": draw_bat, "wisp": draw_wisp,
    "crab": draw_crab, "spider": draw_spider, "mantis": draw_mantis, "beetle": draw_beetle, "hound": draw_hound,
    "boar": lambda c, m: draw_hound(c, m, tusks=True), "shark": draw_shark, "imp": draw_imp,
    "ghoul": lambda c, m: draw_imp(c, m, ghoulish=True), "knight": draw_knight, "chest": draw_chest,
    "slime": draw_slime, "egg": draw_egg,
}
