"""Decorations of the Level II window: friendly cartoon figures.

The drawings themselves are SVG files in tools/svg/level2/; this module
poses the dancing meerkat frame by frame and renders everything.
"""

import functools

from render import render_svg, svg_source

svg_text = functools.partial(svg_source, "level2")

# The meerkat's dance, one pose per frame, and how long each frame shows (ms).
MEERKAT_POSES = [
    dict(sway=0, lift=0, larm=0, rarm=0, lleg=0, rleg=0, tail=0, mouth=0.3),
    dict(sway=-8, lift=0, larm=25, rarm=30, lleg=6, rleg=-4, tail=-10, mouth=0.6),
    dict(sway=-4, lift=8, larm=40, rarm=-15, lleg=24, rleg=0, tail=-4, mouth=1.0),
    dict(sway=0, lift=16, larm=45, rarm=-45, lleg=12, rleg=-12, tail=6, mouth=1.0),
    dict(sway=6, lift=8, larm=-30, rarm=-35, lleg=0, rleg=-24, tail=12, mouth=0.6),
    dict(sway=10, lift=0, larm=-20, rarm=-42, lleg=4, rleg=-6, tail=14, mouth=0.8),
    dict(sway=0, lift=0, larm=-30, rarm=30, lleg=0, rleg=0, tail=0, mouth=0.3),
]
MEERKAT_DELAYS = [500, 300, 300, 300, 200, 300, 500]
MEERKAT_SIZE = (131, 157)


def meerkat_frames():
    frames = []
    for pose in MEERKAT_POSES:
        params = dict(pose)
        params["mouth_low"] = "%.1f" % (150 + 18 * params.pop("mouth"))
        frames.append(render_svg(svg_text("meerkat.svg", **params), MEERKAT_SIZE))
    return frames


# Still pictures: file name -> (SVG source, size).
STILLS = {
    "pink_figure.png": ("pink_figure.svg", (69, 136)),
    "friends.png": ("friends.svg", (250, 267)),
    "dog_kennel.png": ("dog_kennel.svg", (148, 226)),
    "mouse.png": ("mouse.svg", (125, 204)),
    "cat.png": ("cat.svg", (73, 100)),
}


def stills():
    for name, (svg, size) in STILLS.items():
        yield name, render_svg(svg_text(svg), size)


def animations():
    """(file name, frames, delays in ms, palette or None) of each GIF."""
    yield "meerkat.gif", meerkat_frames(), MEERKAT_DELAYS, None
