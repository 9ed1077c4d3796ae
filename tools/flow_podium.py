"""The three-step winners' podium.  The steps stand side by side (I low on
the left, III high on the right) and are seen a little from above and from
the left, so the green tops and the violet left-hand sides show.  The step
tops are placed where the animated cubs' feet land."""

from render import text_path
from flow_shapes import path, poly, linear, P

FONT = "/usr/share/fonts/opentype/ebgaramond/EBGaramond12-Regular.otf"

LINE = "#46346c"
GREEN = "#39b54a"
GREEN_L = "#6fd36f"
GREEN_D = "#23913a"
VIOLET = "#8b55cc"
VIOLET_D = "#6a37a8"
NUM = "#1f9a3a"
WORD = "#f47b0f"

GROUND = 385
DEPTH = (-24, -22)          # how the back edge of a top is offset from its front
# (left, right, top) of each step's white front
STEPS = [
    ("I", "хорошо !", 194, 288, 282),
    ("II", "молодец !", 288, 378, 218),
    ("III", "отлично !", 378, 472, 132),
]

DEFS = (
    linear("front", [(0, "#ffffff"), (1, "#eceef6")])
    + linear("side", [(0, "#a070dc"), (1, VIOLET_D)])
    + linear("top", [(0, GREEN_D), (1, GREEN_L)])
)


def step(num, word, x0, x1, top):
    dx, dy = DEPTH
    out = [
        # left-hand side
        poly([(x0, top), (x0 + dx, top + dy), (x0 + dx, GROUND + dy), (x0, GROUND)],
             "url(#side)", LINE, 2),
        # top, with a light edge along the front
        poly([(x0, top), (x1, top), (x1 + dx, top + dy), (x0 + dx, top + dy)],
             "url(#top)", LINE, 2),
        path(P("M", (x0 + 3, top - 2.5), "L", (x1 - 4, top - 2.5)), stroke=GREEN_L, sw=2.5),
        # front
        poly([(x0, top), (x1, top), (x1, GROUND), (x0, GROUND)], "url(#front)", LINE, 2),
    ]
    cx = (x0 + x1) / 2
    d, _ = text_path(FONT, num, 46, cx, top + 48)
    # a hairline of the same colour round the glyphs thickens the light face
    out.append(path(d, NUM, NUM, 1.1))
    d, _ = text_path(FONT, word, 20, cx, top + 76)
    out.append(path(d, WORD, WORD, 0.7))
    return "".join(out)


def podium():
    out = [
        # a soft shadow on the floor
        '<ellipse cx="318" cy="383" rx="178" ry="6" fill="#000000" opacity="0.12"/>',
    ]
    # the tallest step is furthest back in the drawing order
    for s in reversed(STEPS):
        out.append(step(*s))
    return "".join(out)


def top_surface(i):
    """Where a cub's feet go on step i (0-based): centre x and y of the
    middle of the top."""
    _, _, x0, x1, top = STEPS[i]
    return ((x0 + x1) / 2 + DEPTH[0] / 2, top + DEPTH[1] / 2)
