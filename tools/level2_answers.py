"""Answer pictures of the Level II window: the shapes to count and the two sets.

These pictures decide the answers, so they are drawn straight from
coordinates with PIL: no clip art, no randomness.  Everything is drawn
4x larger and scaled down, so lines and curves come out smooth.
"""

from PIL import Image, ImageDraw, ImageFont

FONT_DIR = "/usr/share/fonts/truetype/dejavu/"
LETTER_FONT = FONT_DIR + "DejaVuSans.ttf"

WHITE = (255, 255, 255)
BLACK = (0, 0, 0)
SS = 4  # supersampling factor


class Pen:
    """Draws in picture pixels on a canvas SS times larger."""

    def __init__(self, size, line=2):
        self.size = size
        self.im = Image.new("RGB", (size[0] * SS, size[1] * SS), WHITE)
        self.d = ImageDraw.Draw(self.im)
        self.line = line

    def _pts(self, pts):
        return [(x * SS, y * SS) for x, y in pts]

    def polygon(self, pts, filled=False):
        p = self._pts(pts)
        if filled:
            self.d.polygon(p, fill=BLACK)
        # Closed outline with joined corners.
        self.d.line(p + [p[0], p[1]], fill=BLACK, width=self.line * SS, joint="curve")

    def lines(self, pts):
        self.d.line(self._pts(pts), fill=BLACK, width=self.line * SS, joint="curve")

    def rect(self, x0, y0, x1, y1, filled=False):
        self.polygon([(x0, y0), (x1, y0), (x1, y1), (x0, y1)], filled)

    def circle(self, cx, cy, r, filled=False):
        box = ((cx - r) * SS, (cy - r) * SS, (cx + r) * SS, (cy + r) * SS)
        w = self.line * SS
        if filled:
            self.d.ellipse(box, fill=BLACK)
        else:
            # Centred on the radius, like the straight lines.
            box = (box[0] - w / 2, box[1] - w / 2, box[2] + w / 2, box[3] + w / 2)
            self.d.ellipse(box, outline=BLACK, width=w)

    def ellipse(self, cx, cy, rx, ry):
        w = self.line * SS
        self.d.ellipse(((cx - rx) * SS - w / 2, (cy - ry) * SS - w / 2,
                        (cx + rx) * SS + w / 2, (cy + ry) * SS + w / 2), outline=BLACK, width=w)

    def text(self, x, y, s, px):
        font = ImageFont.truetype(LETTER_FONT, px * SS)
        self.d.text((x * SS, y * SS), s, font=font, fill=BLACK)

    def done(self):
        return self.im.resize(self.size, Image.LANCZOS)


# --- shapes to count ----------------------------------------------------------

def shapes():
    """6 triangles, 8 circles and 5 rectangles inside one large right triangle.

    No two figures touch, so no unintended triangle or rectangle arises
    where lines meet.
    """
    p = Pen((371, 145))
    # 1 triangle: the large one, right angle at the top left.
    p.polygon([(3, 3), (366, 3), (3, 141)])
    # 2 triangles at the top left, along one diagonal but apart: no square.
    p.polygon([(10, 9), (38, 9), (10, 37)])
    p.polygon([(15, 42), (43, 42), (43, 14)], filled=True)
    # 1 circle beside them, filled.
    p.circle(59, 25, 9, filled=True)
    # 1 triangle: long and thin, near the top.
    p.polygon([(80, 10), (222, 15), (80, 20)])
    # 1 circle in the middle.
    p.circle(105, 67, 13)
    # 3 rectangles: one rectangle split by a line into a strip and a larger part.
    p.rect(136, 30, 186, 60)
    p.lines([(136, 37), (186, 37)])
    # 1 rectangle (a square) with 1 circle inside it.
    p.rect(238, 12, 262, 36)
    p.circle(250, 24, 7)
    # 1 rectangle cut by a diagonal into 2 triangles, with 1 circle in each.
    p.rect(10, 50, 60, 90)
    p.lines([(10, 90), (60, 50)])
    p.circle(25, 63, 5)
    p.circle(45, 77, 5)
    # 2 circles: a ring round a filled circle.
    p.circle(25, 113, 11)
    p.circle(25, 113, 5, filled=True)
    # 1 circle: a small dot.
    p.circle(76, 97, 3, filled=True)
    return p.done()


# --- the two sets ---------------------------------------------------------------

def _set_a(p, y):
    """Four separate items, in a row from y to y + 90."""
    p.text(8, y + 18, "A", 40)
    p.text(44, y + 18, "=", 40)
    p.text(78, y + 4, "{", 60)
    # A frame with a bar with end ticks and a small black square inside.
    p.rect(114, y + 20, 184, y + 72)
    p.lines([(124, y + 36), (156, y + 36)])
    p.lines([(124, y + 30), (124, y + 42)])
    p.lines([(156, y + 30), (156, y + 42)])
    p.rect(164, y + 52, 174, y + 62, filled=True)
    p.text(192, y + 38, ",", 40)
    # A bear's face.
    cx, cy = 254, y + 48
    p.circle(cx - 20, cy - 22, 9)
    p.circle(cx + 20, cy - 22, 9)
    p.d.ellipse(((cx - 27) * SS, (cy - 27) * SS, (cx + 27) * SS, (cy + 27) * SS), fill=WHITE)
    p.circle(cx, cy, 26)
    p.circle(cx - 9, cy - 7, 3, filled=True)
    p.circle(cx + 9, cy - 7, 3, filled=True)
    p.circle(cx, cy + 3, 4, filled=True)
    p.polygon([(cx - 8, cy + 11), (cx + 8, cy + 11), (cx, cy + 19)])
    p.text(292, y + 38, ",", 40)
    # The letter K.
    p.text(322, y + 18, "K", 48)
    p.text(364, y + 38, ",", 40)
    # A line that ends in a short cross bar.
    p.lines([(396, y + 70), (456, y + 26)])
    p.lines([(448, y + 16), (464, y + 36)])
    p.text(482, y + 4, "}", 60)


def _set_b(p, y):
    """Smaller marks, grouped by commas into four elements."""
    p.text(8, y + 18, "B", 40)
    p.text(44, y + 18, "=", 40)
    p.text(78, y + 4, "{", 60)
    # A short bar joined to a rectangle, with three small black squares in it.
    p.lines([(112, y + 46), (124, y + 46)])
    p.rect(124, y + 34, 166, y + 58)
    for i in range(3):
        x = 130 + 12 * i
        p.rect(x, y + 43, x + 6, y + 49, filled=True)
    p.text(174, y + 32, ",", 40)
    # An oval with two small circles and a small triangle: a little face.
    cx, cy = 214, y + 46
    p.ellipse(cx, cy, 20, 15)
    p.circle(cx - 7, cy - 4, 3)
    p.circle(cx + 7, cy - 4, 3)
    p.polygon([(cx - 4, cy + 4), (cx + 4, cy + 4), (cx, cy + 10)])
    p.text(240, y + 32, ",", 40)
    # The letter K, smaller.
    p.text(264, y + 28, "K", 32)
    p.text(292, y + 32, ",", 40)
    # A line ending in a cross bar, smaller.
    p.lines([(316, y + 60), (350, y + 34)])
    p.lines([(344, y + 27), (356, y + 41)])
    p.text(368, y + 4, "}", 60)


def sets():
    """A = {4 items}, B = {4 elements}: equally many."""
    p = Pen((521, 216))
    _set_a(p, 4)
    _set_b(p, 116)
    return p.done()


def all_pictures():
    yield "shapes.png", shapes()
    yield "sets.png", sets()
