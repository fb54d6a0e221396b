"""A drawing surface in points: draws at four times the point size and is saved at twice (the @2x file)."""
import math

from PIL import Image, ImageDraw, ImageFilter, ImageFont

from .palette import rgba, shade

SUPER = 4  # pixels per point while drawing
OUT = 2    # pixels per point of the saved file
FONT_DIR = "/usr/share/fonts/truetype/dejavu/"


def font(size_pt, bold=True):
    name = "DejaVuSans-Bold.ttf" if bold else "DejaVuSans.ttf"
    return ImageFont.truetype(FONT_DIR + name, max(1, int(size_pt * SUPER)))


class Canvas:
    def __init__(self, w, h):
        self.w, self.h = w, h
        self.img = Image.new("RGBA", (max(1, int(w * SUPER)), max(1, int(h * SUPER))), (0, 0, 0, 0))
        self.draw = ImageDraw.Draw(self.img)

    # Coordinates are points; p() turns them into drawing pixels.
    @staticmethod
    def p(v):
        return int(round(v * SUPER))

    def box(self, x0, y0, x1, y1):
        return [self.p(x0), self.p(y0), self.p(x1) - 1, self.p(y1) - 1]

    def layer(self):
        return Image.new("RGBA", self.img.size, (0, 0, 0, 0))

    def paste(self, layer):
        self.img.alpha_composite(layer)
        self.draw = ImageDraw.Draw(self.img)

    def gradient_rect(self, x0, y0, x1, y1, top, bottom, radius=0, outline=None, width=1.0):
        """A vertical gradient clipped to a rounded rectangle: the panels' soft look."""
        w, h = self.p(x1) - self.p(x0), self.p(y1) - self.p(y0)
        if w <= 0 or h <= 0:
            return
        grad = Image.new("RGBA", (1, h))
        for y in range(h):
            t = y / max(1, h - 1)
            grad.putpixel((0, y), tuple(int(top[i] + (bottom[i] - top[i]) * t) for i in range(3)) + (
                int(top[3] + (bottom[3] - top[3]) * t) if len(top) == 4 else 255,))
        grad = grad.resize((w, h))
        mask = Image.new("L", (w, h), 0)
        ImageDraw.Draw(mask).rounded_rectangle([0, 0, w - 1, h - 1], radius=self.p(radius), fill=255)
        layer = self.layer()
        layer.paste(grad, (self.p(x0), self.p(y0)), mask)
        self.paste(layer)
        if outline is not None:
            self.draw.rounded_rectangle(self.box(x0, y0, x1, y1), radius=self.p(radius), outline=outline,
                                        width=max(1, self.p(width)))

    def painted(self, paint, *colors):
        """Runs paint with a drawer. Translucent colours are laid over what is drawn already (a drawer
        alone would put them in its place and leave a see-through patch)."""
        if not any(c is not None and len(c) == 4 and c[3] < 255 for c in colors):
            paint(self.draw)
            return
        layer = self.layer()
        paint(ImageDraw.Draw(layer))
        self.paste(layer)

    def rounded(self, x0, y0, x1, y1, radius, fill, outline=None, width=1.0):
        self.painted(lambda d: d.rounded_rectangle(self.box(x0, y0, x1, y1), radius=self.p(radius), fill=fill,
                                                   outline=outline, width=max(1, self.p(width)) if outline else 0),
                     fill, outline)

    def ellipse(self, x0, y0, x1, y1, fill=None, outline=None, width=1.0):
        self.painted(lambda d: d.ellipse(self.box(x0, y0, x1, y1), fill=fill, outline=outline,
                                         width=max(1, self.p(width)) if outline else 0), fill, outline)

    def polygon(self, points, fill=None, outline=None, width=1.0):
        pts = [(self.p(x), self.p(y)) for x, y in points]

        def paint(d):
            d.polygon(pts, fill=fill)
            if outline is not None:
                d.line(pts + [pts[0]], fill=outline, width=max(1, self.p(width)), joint="curve")
        self.painted(paint, fill, outline)

    def line(self, points, fill, width=1.0):
        self.painted(lambda d: d.line([(self.p(x), self.p(y)) for x, y in points], fill=fill,
                                      width=max(1, self.p(width)), joint="curve"), fill)

    def glow(self, cx, cy, radius, rgb, strength=1.0):
        """A soft radial light."""
        layer = self.layer()
        d = ImageDraw.Draw(layer)
        steps = 24
        for i in range(steps, 0, -1):
            r = radius * i / steps
            a = int(255 * strength * (1 - i / steps) ** 1.6)
            d.ellipse([self.p(cx - r), self.p(cy - r), self.p(cx + r), self.p(cy + r)], fill=rgba(rgb, a))
        self.paste(layer.filter(ImageFilter.GaussianBlur(self.p(radius) / 12 + 1)))

    def text(self, cx, cy, words, size, fill, outline=None, stroke=1.5, bold=True):
        f = font(size, bold)
        self.painted(lambda d: d.text((self.p(cx), self.p(cy)), words, font=f, fill=fill, anchor="mm",
                                      stroke_width=self.p(stroke) if outline else 0, stroke_fill=outline),
                     fill, outline)

    def fit_text(self, words, max_w, max_h, bold=True):
        """The largest size (points) at which the words fit the box."""
        size = max_h
        while size > 4:
            left, top, right, bottom = font(size, bold).getbbox(words)
            if right - left <= self.p(max_w) and bottom - top <= self.p(max_h):
                return size
            size -= 0.5
        return 4

    def shadowed(self, fn, dx=0.0, dy=1.0, alpha=90):
        """Runs fn on a separate layer and lays it down with a soft drop shadow."""
        layer = Image.new("RGBA", self.img.size, (0, 0, 0, 0))
        saved_img, saved_draw = self.img, self.draw
        self.img, self.draw = layer, ImageDraw.Draw(layer)
        fn()
        self.img, self.draw = saved_img, saved_draw
        shadow = Image.new("RGBA", layer.size, (0, 0, 0, 0))
        alpha_band = layer.getchannel("A").point(lambda a: a * alpha // 255)
        shadow.putalpha(alpha_band)
        shadow = shadow.filter(ImageFilter.GaussianBlur(SUPER))
        moved = Image.new("RGBA", layer.size, (0, 0, 0, 0))
        moved.paste(shadow, (self.p(dx), self.p(dy)))
        self.paste(moved)
        self.paste(layer)

    def image(self):
        return self.img.resize((max(1, int(round(self.w * OUT))), max(1, int(round(self.h * OUT)))), Image.LANCZOS)


def star_points(cx, cy, r_out, r_in, n=5, rot=-90):
    pts = []
    for i in range(n * 2):
        r = r_out if i % 2 == 0 else r_in
        a = math.radians(rot + i * 180 / n)
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return pts


def hexagon(cx, cy, rx, ry):
    return [(cx + rx * math.cos(math.radians(a)), cy + ry * math.sin(math.radians(a))) for a in range(-90, 270, 60)]


def bevel(rgb):
    """Top and bottom colours of a soft vertical gradient."""
    return rgba(shade(rgb, 1.35)), rgba(shade(rgb, 0.78))
