"""Answer pictures of the Level I window.

These pictures decide the answers, so they are drawn straight from
coordinates with PIL: no clip art, no randomness.  Curved shapes are
drawn 4x larger and scaled down so they are smooth; straight lines sit
on whole pixels so they stay crisp.
"""

from PIL import Image, ImageDraw, ImageFont

FONT_DIR = "/usr/share/fonts/truetype/dejavu/"
# Condensed, so that "10" fits into one 34 px window of a house.
HOUSE_FONT = FONT_DIR + "DejaVuSerifCondensed-BoldItalic.ttf"
QUESTION_FONT = FONT_DIR + "DejaVuSans-Bold.ttf"

WHITE = (255, 255, 255)
BLACK = (0, 0, 0)
CELL_LINE = (150, 150, 150)
SS = 4  # supersampling factor for the curved shapes

CELL = 113  # one cell of the pattern task, border lines included


# --- squares ------------------------------------------------------------

def squares():
    """Four large squares round a black centre, 9 squares in all.

    Neighbouring large squares overlap by an s x s corner.  The black
    square fills the hollow exactly: a smaller one would leave the
    hollow's outline as a tenth square.
    """
    w, h = 145, 177
    big, s = 57, 15
    size = 3 * big - 2 * s              # 141
    x0, y0 = 2, (h - size) // 2         # 2, 18
    im = Image.new("RGB", (w, h), WHITE)
    d = ImageDraw.Draw(im)
    a = big - s                          # offset of the middle column/row
    b = 2 * big - 2 * s                  # offset of the right column/row
    boxes = [
        (a, 0),      # top
        (0, a),      # left
        (b, a),      # right
        (a, b),      # bottom
    ]
    hole = (big, big, b, b)
    d.rectangle((x0 + hole[0], y0 + hole[1], x0 + hole[2], y0 + hole[3]),
                fill=BLACK)
    for bx, by in boxes:
        d.rectangle((x0 + bx, y0 + by, x0 + bx + big, y0 + by + big),
                    outline=BLACK, width=2)
    return im


# --- pattern task ---------------------------------------------------------

def _dice_spots(n):
    """Spot positions of a die face, in units of the spot spacing."""
    return {
        0: [],
        1: [(0, 0)],
        2: [(-1, -1), (1, 1)],
        3: [(-1, -1), (0, 0), (1, 1)],
        4: [(-1, -1), (1, -1), (-1, 1), (1, 1)],
        5: [(-1, -1), (1, -1), (0, 0), (-1, 1), (1, 1)],
        6: [(-1, -1), (-1, 0), (-1, 1), (1, -1), (1, 0), (1, 1)],
    }[n]


def _figure(d, cx, cy, shape, dots=0, stroke=False):
    """One figure of the pattern task, centred on (cx, cy), at SS scale."""
    lw = 3 * SS
    if shape == "circle":
        r = 41 * SS
        d.ellipse((cx - r, cy - r, cx + r, cy + r), outline=BLACK, width=lw)
        step = 18 * SS
    else:
        # Whole-pixel edges so the frame stays sharp after scaling down.
        r = 38 * SS
        d.rectangle((cx - r, cy - r, cx + r - 1, cy + r - 1),
                    outline=BLACK, width=lw)
        step = 20 * SS
    if stroke:
        d.rectangle((cx - lw // 2 - 2, cy - 22 * SS,
                     cx + lw // 2 + 1, cy + 22 * SS - 1), fill=BLACK)
    dr = 6.5 * SS
    for i, j in _dice_spots(dots):
        x, y = cx + i * step, cy + j * step
        d.ellipse((x - dr, y - dr, x + dr, y + dr), fill=BLACK)


def _cells(n):
    """n pattern cells side by side, sharing their grey border lines."""
    w = (CELL - 1) * n + 1
    big = Image.new("RGB", (w * SS, CELL * SS), WHITE)
    return big, ImageDraw.Draw(big)


def _cell_lines(im, n):
    d = ImageDraw.Draw(im)
    w = im.width
    d.rectangle((0, 0, w - 1, CELL - 1), outline=CELL_LINE)
    for i in range(1, n):
        x = i * (CELL - 1)
        d.line((x, 0, x, CELL - 1), fill=CELL_LINE)
    return im


def _centre(i):
    # Cell i spans [i*112, i*112+112]; its centre in SS units.
    return (i * (CELL - 1) * SS + (CELL - 1) * SS // 2,
            (CELL - 1) * SS // 2)


def _finish(big, n):
    im = big.resize((big.width // SS, big.height // SS), Image.LANCZOS)
    return _cell_lines(im, n)


def pattern_row():
    big, d = _cells(4)
    for i, (shape, dots) in enumerate(
            [("circle", 1), ("square", 2), ("circle", 3), ("square", 4)]):
        _figure(d, *_centre(i), shape, dots)
    return _finish(big, 4)


def pattern_cell(shape, dots=0, stroke=False):
    big, d = _cells(1)
    _figure(d, *_centre(0), shape, dots, stroke)
    return _finish(big, 1)


def question():
    big, d = _cells(1)
    cx, cy = _centre(0)
    _figure(d, cx, cy, "square")
    font = ImageFont.truetype(QUESTION_FONT, 60 * SS)
    # Centre the ink, not the glyph box, so the mark sits in the middle.
    l, t, r, b = d.textbbox((0, 0), "?", font=font)
    d.text((cx - (l + r) // 2, cy - (t + b) // 2), "?", font=font, fill=BLACK)
    return _finish(big, 1)


# --- dice cards -----------------------------------------------------------

CARD_BLUE = (20, 60, 200)
CARD_BORDER = (90, 90, 90)


def card(n, diagonal3=False):
    big = Image.new("RGB", (CELL * SS, CELL * SS), WHITE)
    d = ImageDraw.Draw(big)
    c = (CELL - 1) * SS // 2
    step = 29 * SS
    dr = 10 * SS
    for i, j in _dice_spots(n):
        x, y = c + i * step, c + j * step
        d.ellipse((x - dr, y - dr, x + dr, y + dr), fill=CARD_BLUE)
    im = big.resize((CELL, CELL), Image.LANCZOS)
    ImageDraw.Draw(im).rectangle((0, 0, CELL - 1, CELL - 1),
                                 outline=CARD_BORDER)
    return im


# --- houses ---------------------------------------------------------------

AQUA = (190, 240, 240)
GRID = (40, 40, 60)
WINDOW_FULL = (212, 212, 212)
WINDOW_EMPTY = WHITE
INK = (0, 0, 139)
WALL = (236, 196, 140)
WALL_DARK = (150, 100, 60)
ROOF = (196, 64, 48)
ROOF_DARK = (120, 36, 28)
ROOF_LIGHT = (222, 102, 80)
GRASS = (92, 170, 60)
AERIAL = (70, 70, 80)

WIN_W, WIN_H = 34, 37
GRID_X, GRID_Y = 2, 44
ROWS = 5


def _aerial(d, x, top, base):
    """A TV aerial at SS scale: a mast with crossbars, shortest on top."""
    d.line((x, top, x, base), fill=AERIAL, width=2 * SS)
    for k, half in enumerate((6, 8, 10)):
        y = top + (2 + k * 4) * SS
        d.line((x - half * SS, y, x + half * SS, y), fill=AERIAL,
               width=int(1.2 * SS))


def _house_body(w, h, cols, aerial_xs):
    """Sky, ground, wall, roof and aerials, drawn large and scaled down."""
    big = Image.new("RGB", (w * SS, h * SS), AQUA)
    d = ImageDraw.Draw(big)
    gx1 = GRID_X + cols * WIN_W
    gy1 = GRID_Y + ROWS * WIN_H

    def sc(*pts):
        return [(x * SS, y * SS) for x, y in pts]

    # Ground under the house.
    d.rectangle((0, (gy1 + 1) * SS, w * SS, h * SS), fill=GRASS)
    # The wall is a narrow band round the grid: the grid is the front.
    wx0, wx1 = 0, min(w, gx1 + 5)
    d.rectangle((wx0 * SS, (GRID_Y - 3) * SS, wx1 * SS, (gy1 + 1) * SS),
                fill=WALL)
    d.rectangle(((wx1 - 2) * SS, (GRID_Y - 3) * SS, wx1 * SS, (gy1 + 1) * SS),
                fill=WALL_DARK)

    eave_y, ridge_y = GRID_Y - 3, 17
    for x in aerial_xs:
        # Masts first, so they rise out from behind the roof.
        _aerial(d, x * SS, 0, (ridge_y + 6) * SS)
    if cols == 3:
        mid = (wx0 + wx1) / 2
        roof = [(wx0 - 2, eave_y), (mid, ridge_y), (wx1 + 2, eave_y)]
        def edge(t):
            return wx0 + (mid - wx0) * t, wx1 - (wx1 - mid) * t
    else:
        # The wide house gets a hipped roof with a ridge along the top.
        inset = 40
        roof = [(wx0 - 2, eave_y), (wx0 + inset, ridge_y),
                (wx1 - inset, ridge_y), (wx1 + 2, eave_y)]
        def edge(t):
            return wx0 + inset * t, wx1 - inset * t
    d.polygon(sc(*roof), fill=ROOF, outline=ROOF_DARK, width=SS)
    # Rows of tiles parallel to the eaves.
    n = 5
    for k in range(1, n):
        t = k / n
        y = eave_y - (eave_y - ridge_y) * t
        xa, xb = edge(t)
        d.line(sc((xa + 2, y), (xb - 2, y)), fill=ROOF_LIGHT, width=SS)
    d.line(sc((wx0, eave_y), (wx1, eave_y)), fill=ROOF_DARK, width=3 * SS)
    return big.resize((w, h), Image.LANCZOS)


def house(cells, aerial_xs):
    cols = len(cells[0])
    w, h = {3: (113, 233), 5: (177, 233)}[cols]
    im = _house_body(w, h, cols, aerial_xs)
    d = ImageDraw.Draw(im)
    font = ImageFont.truetype(HOUSE_FONT, 22)
    for r, row in enumerate(cells):
        for c, text in enumerate(row):
            x = GRID_X + c * WIN_W
            y = GRID_Y + r * WIN_H
            d.rectangle((x, y, x + WIN_W, y + WIN_H),
                        fill=WINDOW_FULL if text else WINDOW_EMPTY,
                        outline=GRID)
            if not text:
                continue
            # A plain hyphen is too short to read as a minus at this size.
            glyph = "\u2212" if text == "-" else text
            l, t, rr, b = d.textbbox((0, 0), glyph, font=font)
            tx = x + (WIN_W - (l + rr)) / 2
            if glyph.isdigit():
                # Digits share a baseline, so "10" and "8" line up.
                ty = y + (WIN_H - 17) / 2 - 5
            else:
                # Signs are centred on their ink.
                ty = y + (WIN_H - (t + b)) / 2
            d.text((round(tx), round(ty)), glyph, font=font, fill=INK)
    return im


LEFT_HOUSE = [
    ["4", "", "7"],
    ["8", "", "8"],
    ["1", "<", ""],
    ["", ">", "5"],
    ["", "=", ""],
]

RIGHT_HOUSE = [
    ["9", "", "8", "=", "1"],
    ["2", "", "3", "=", "5"],
    ["10", "+", "", "=", "10"],
    ["", "-", "4", "=", "3"],
    ["5", "+", "5", "=", ""],
]


def all_pictures():
    """(file name, image) for every answer picture."""
    yield "squares.png", squares()
    yield "pattern_row.png", pattern_row()
    yield "question.png", question()
    yield "choice_circle_empty.png", pattern_cell("circle")
    yield "choice_square_stroke.png", pattern_cell("square", stroke=True)
    yield "choice_circle5.png", pattern_cell("circle", 5)
    yield "choice_circle3.png", pattern_cell("circle", 3)
    yield "choice_square5.png", pattern_cell("square", 5)
    for i, n in enumerate([3, 1, 5, 2, 4, 6], start=1):
        yield "card%d.png" % i, card(n)
    yield "house_left.png", house(LEFT_HOUSE, [74])
    yield "house_right.png", house(RIGHT_HOUSE, [56, 124])
