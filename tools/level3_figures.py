"""The seven figures of the polygons task, drawn exactly.

Each figure is centred on the check box that lies over it: the check boxes
sit on the picture's panel, whose coordinates are the picture's plus 8.
Three figures are not polygons (an arch, an open broken line, a circle);
the other four are (a triangle, a hexagon, a pentagon, a rhombus).
"""

import math

from PIL import Image, ImageDraw

SIZE = (570, 310)
# The part the window shows; nothing may be drawn beyond it.
SHOWN = (561, 305)
SCALE = 4          # drawn this much larger, then reduced: smooth lines
LINE = 3           # pixels at the picture's size
INK = (0, 0, 0)
PAPER = (255, 255, 255)

# Check boxes on the panel: left, top; each is 20 x 17.
CHECK_BOXES = [(45, 64), (181, 72), (405, 64), (93, 200), (209, 208),
               (346, 203), (487, 211)]


def box_centre(i):
    """The middle of check box i (0 to 6) in picture coordinates."""
    x, y = CHECK_BOXES[i]
    return x + 10 - 8, y + 8.5 - 8


def _arch(cx, cy):
    """Flat top, straight sides, a half circle for the bottom."""
    r = 30
    top, side_end = cy - 54, cy + 25
    pts = [(cx - r, side_end), (cx - r, top), (cx + r, top), (cx + r, side_end)]
    for k in range(1, 48):
        a = math.pi * k / 48
        pts.append((cx + r * math.cos(a), side_end + r * math.sin(a)))
    return pts, True


def _triangle(cx, cy):
    return [(cx, cy - 58), (cx + 56, cy + 52), (cx - 56, cy + 52)], True


def _open_line(cx, cy):
    """Five segments round the middle; the two ends stay far apart."""
    return [(cx - 30, cy - 46), (cx - 74, cy - 4), (cx - 48, cy + 52),
            (cx + 32, cy + 56), (cx + 72, cy + 10), (cx + 50, cy - 44)], False


def _hexagon(cx, cy):
    return [(cx, cy - 66), (cx + 30, cy - 38), (cx + 30, cy + 38),
            (cx, cy + 66), (cx - 30, cy + 38), (cx - 30, cy - 38)], True


def _shield(cx, cy):
    return [(cx - 42, cy - 58), (cx + 42, cy - 58), (cx + 42, cy + 16),
            (cx, cy + 62), (cx - 42, cy + 16)], True


def _rhombus(cx, cy):
    return [(cx, cy - 64), (cx + 52, cy), (cx, cy + 64), (cx - 52, cy)], True


def _circle(cx, cy):
    r = 56
    return [(cx + r * math.cos(2 * math.pi * k / 180),
             cy + r * math.sin(2 * math.pi * k / 180)) for k in range(180)], True


# In check-box order, with whether the figure is a polygon.
FIGURES = [(_arch, False), (_triangle, True), (_open_line, False),
           (_hexagon, True), (_shield, True), (_rhombus, True),
           (_circle, False)]


def outlines():
    """(points, closed, polygon) of each figure in picture coordinates."""
    result = []
    for i, (shape, polygon) in enumerate(FIGURES):
        pts, closed = shape(*box_centre(i))
        result.append((pts, closed, polygon))
    return result


def picture():
    w, h = SIZE
    im = Image.new("RGB", (w * SCALE, h * SCALE), PAPER)
    d = ImageDraw.Draw(im)
    width = LINE * SCALE
    for pts, closed, _ in outlines():
        big = [(x * SCALE, y * SCALE) for x, y in pts]
        if closed:
            big.append(big[0])
        d.line(big, fill=INK, width=width, joint="curve")
        # Round the two free ends of the open line like its corners.
        if not closed:
            for x, y in (big[0], big[-1]):
                d.ellipse((x - width / 2, y - width / 2, x + width / 2,
                           y + width / 2), fill=INK)
    im = im.resize(SIZE, Image.LANCZOS)
    check(im)
    return im


def all_pictures():
    """(file name, image) for every answer picture."""
    yield "polygons.jpg", picture()


def check(im):
    """Every figure lies inside the shown part, round its check box."""
    sw, sh = SHOWN
    for x in range(SIZE[0]):
        for y in range(SIZE[1]):
            if (x >= sw or y >= sh) and im.getpixel((x, y)) != PAPER:
                raise ValueError("figure reaches the cut-off edge at %d,%d"
                                 % (x, y))
    for i, (pts, _, _) in enumerate(outlines()):
        cx, cy = box_centre(i)
        xs = [p[0] for p in pts]
        ys = [p[1] for p in pts]
        if not (min(xs) + 14 < cx < max(xs) - 14
                and min(ys) + 12 < cy < max(ys) - 12):
            raise ValueError("check box %d is not inside its figure" % (i + 1))
