"""Decorations of the Level I window: cartoon animals.

The drawings themselves are SVG files in tools/svg/level1/; this module
fills in the moving parts of the animated ones and renders everything.
"""

import functools
import math

from render import render_svg, svg_source

svg_text = functools.partial(svg_source, "level1")


def _coil(cx, top, bottom, radius, tilt, turns, steps=48):
    """Side view of a coil spring from `top` down to `bottom`.

    Returns (far, near) SVG path data: the half-turns behind the axis and
    those in front, so the near halves can be drawn over the far ones.
    """
    n = int(turns * steps)
    pts = []
    for i in range(n + 1):
        t = 2 * math.pi * turns * i / n
        x = cx + radius * math.sin(t)
        y = top + (bottom - top) * i / n - tilt * math.cos(t) + tilt
        pts.append((x, y, math.cos(t) < 0))
    far, near = [], []
    run = [pts[0]]
    for p in pts[1:]:
        if p[2] != run[-1][2]:
            (near if run[-1][2] else far).append(run + [p])
            run = [p]
        else:
            run.append(p)
    (near if run[-1][2] else far).append(run)

    def d(runs):
        return " ".join(
            "M " + " L ".join("%.1f %.1f" % (x, y) for x, y, _ in r)
            for r in runs)
    return d(far), d(near)


# The tiger's bounce: body offset (3x units) and a touch of squash.
TIGER_FRAMES = [
    dict(dy=100, sx=1.05, sy=0.93),   # landed, coil squeezed
    dict(dy=50, sx=1.0, sy=1.0),
    dict(dy=0, sx=0.97, sy=1.04),     # top of the bounce
    dict(dy=50, sx=1.0, sy=1.0),
]


def tiger_frames():
    frames = []
    for f in TIGER_FRAMES:
        # The tail leaves the body at (97, ~282) before the offset.
        top = 282 + f["dy"]
        far, near = _coil(97, top, 560, 34, 9, 4.5)
        text = svg_text("tiger.svg", coil_back=far, coil_front=near,
                        dy=f["dy"], sx=f["sx"], sy=f["sy"])
        frames.append(render_svg(text, (65, 192)))
    return frames


# The donkey's tail swings up and back down; degrees about its root.
DONKEY_TAIL = [0, 14, 28, 14]
DONKEY_DELAY = 150  # ms per frame


def donkey_frames():
    return [render_svg(svg_text("donkey.svg", tail=a), (200, 118))
            for a in DONKEY_TAIL]


# Still pictures: file name -> (SVG source, size).
STILLS = {
    "fawn_leaping.png": ("fawn_leaping.svg", (153, 193)),
    "fawn_standing.png": ("fawn_standing.svg", (129, 177)),
    "satyr.png": ("satyr.svg", (169, 145)),
    "monkey.png": ("monkey.svg", (65, 113)),
    "skunk.png": ("skunk.svg", (137, 129)),
    "elephant.png": ("elephant.svg", (185, 217)),
}


def stills():
    for name, (svg, size) in STILLS.items():
        yield name, render_svg(svg_text(svg), size)


def animations():
    """(file name, frames, delays in ms, palette or None) of each GIF."""
    tiger = tiger_frames()
    yield "tiger.gif", tiger, [100] * len(tiger), None
    donkey = donkey_frames()
    yield "donkey.gif", donkey, [DONKEY_DELAY] * len(donkey), None
