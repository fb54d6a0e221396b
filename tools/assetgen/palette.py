"""The colours of the game's look: named UI colours, the five elements and the five rarities."""

COLORS = {
    "red": (214, 62, 52), "orange": (238, 138, 40), "yellow": (244, 202, 52), "green": (84, 168, 72),
    "blue": (58, 128, 216), "darkblue": (40, 78, 150), "navy": (24, 46, 96), "purple": (146, 84, 196), "teal": (42, 166, 168),
    "gold": (232, 178, 44), "brown": (148, 96, 52), "grey": (150, 150, 156), "dark": (66, 66, 78),
    "white": (246, 246, 246), "cream": (250, 236, 206), "light": (240, 228, 204), "stone": (122, 112, 104),
    "silver": (190, 196, 206), "bronze": (190, 118, 64), "soft": (255, 255, 255), "pink": (236, 120, 170),
    "slate": (34, 32, 44), "tan": (206, 170, 118), "sand": (226, 196, 150),
}

# Element 1 fire, 2 water, 3 thunder, 4 nature, 5 stone, 6 crystal.
ELEMENTS = {
    1: (230, 82, 42), 2: (52, 138, 228), 3: (242, 198, 40), 4: (70, 174, 72), 5: (150, 112, 72), 6: (160, 96, 220),
}
ELEMENT_GLYPH = {1: "fire", 2: "drop", 3: "bolt", 4: "leaf", 5: "rock", 6: "crystal"}

# Rarity 1..5 as the monster definitions colour names (white, green, blue, purple, orange).
RARITY = {1: (200, 200, 200), 2: (72, 139, 43), 3: (54, 126, 182), 4: (174, 112, 189), 5: (253, 86, 13)}


def color(name):
    return COLORS.get(name, COLORS["grey"])


def shade(rgb, factor):
    """Darker below 1, lighter above 1 (towards white)."""
    if factor <= 1:
        return tuple(int(c * factor) for c in rgb)
    return tuple(int(c + (255 - c) * (factor - 1)) for c in rgb)


def rgba(rgb, alpha=255):
    return (rgb[0], rgb[1], rgb[2], alpha)


def luminance(rgb):
    """Relative luminance (WCAG): 0 for black, 1 for white."""
    def channel(c):
        c /= 255
        return c / 12.92 if c <= 0.03928 else ((c + 0.055) / 1.055) ** 2.4
    r, g, b = (channel(c) for c in rgb[:3])
    return 0.2126 * r + 0.7152 * g + 0.0722 * b


def under_white(rgb, limit):
    """The colour, darkened until its luminance is at most the limit, so white text reads on it."""
    factor = 1.0
    while luminance(shade(rgb, factor)) > limit and factor > 0.05:
        factor -= 0.01
    return shade(rgb, factor)
