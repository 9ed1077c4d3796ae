"""Decorations of the Level III window: cartoon figures.

The drawings are SVG files in tools/svg/level3/; this module fills in the
moving parts of the flying creature and renders everything.
"""

import functools
import math

from render import flatten, render_svg, svg_source

svg_text = functools.partial(svg_source, "level3")

FLYER_SIZE = (96, 53)
# The creature's frames carry a pace of their own: 19 frames in just over a second.
FLYER_DELAY = 60
FLYER_FRAMES = 19
# The frames' colours: black ground, the creature's greens, its cape and
# trimmings, and the stars.
FLYER_PALETTE = [
    (0, 0, 0), (255, 255, 255), (24, 56, 26), (44, 110, 36),
    (76, 175, 58), (160, 226, 120), (255, 210, 58), (240, 150, 40),
    (216, 58, 42), (140, 28, 20), (242, 140, 150), (50, 32, 26),
    (150, 150, 160), (70, 70, 82), (150, 200, 255), (110, 140, 90),
]
# Stars of the night sky: x, y, radius, colour (in the SVG's 192 x 106 units).
STARS = [(10, 14, 2.2, "#fff"), (46, 92, 1.8, "#96c8ff"),
         (88, 8, 1.8, "#ffd23a"), (120, 96, 2.2, "#fff"),
         (150, 16, 1.8, "#96c8ff"), (178, 84, 1.8, "#fff"),
         (28, 62, 1.4, "#9696a0"), (160, 100, 1.4, "#9696a0"),
         (104, 24, 1.4, "#9696a0")]


def _star_field(t):
    # The sky drifts right by a whole width in one cycle, so the creature flies left.
    shift = 192 * t
    parts = []
    for x, y, r, colour in STARS:
        sx = (x + shift) % 192
        for dx in (0, -192):
            cx = sx + dx
            if -4 < cx < 196:
                parts.append('<circle cx="%.2f" cy="%d" r="%.1f" fill="%s"/>'
                             % (cx, y, r, colour))
    return "\n  ".join(parts)


def flyer_frames():
    frames = []
    for k in range(FLYER_FRAMES):
        t = k / FLYER_FRAMES
        a = 2 * math.pi * t
        bob = 3.5 * math.sin(a)
        wave = [math.sin(a * 2 + p) for p in (0.0, 0.9, 1.8, 2.7, 3.6)]
        kick = math.sin(a * 2)
        params = dict(
            stars=_star_field(t),
            dy="%.2f" % bob,
            s1="%.2f" % (150 + 8 * math.sin(a * 3)),
            s2="%.2f" % (156 + 8 * math.sin(a * 3 + 2)),
            s3="%.2f" % (150 + 8 * math.sin(a * 3 + 4)),
            c1="%.2f" % (34 + 4 * wave[0]), c2="%.2f" % (32 + 6 * wave[1]),
            c3="%.2f" % (34 + 7 * wave[2]), c4="%.2f" % (34 + 8 * wave[3]),
            c5="%.2f" % (32 + 8 * wave[4]), c6="%.2f" % (38 + 9 * wave[4]),
            c7="%.2f" % (44 + 8 * wave[3]), c8="%.2f" % (50 + 7 * wave[2]),
            c9="%.2f" % (50 + 6 * wave[2]), c10="%.2f" % (58 + 4 * wave[1]),
            fa="%.2f" % (52 + 1.5 * math.sin(a + 1)),
            na="%.2f" % (66 + 1.5 * math.sin(a)),
            fl1="%.2f" % (58 + 3 * kick), fl2="%.2f" % (54 + 5 * kick),
            fl3="%.2f" % (50 + 7 * kick),
            nl1="%.2f" % (66 - 3 * kick), nl2="%.2f" % (66 - 5 * kick),
            nl3="%.2f" % (66 - 7 * kick),
            an="%.2f" % (10 + 2.5 * math.sin(a * 2 + 1)),
        )
        frames.append(render_svg(svg_text("flyer.svg", **params), FLYER_SIZE))
    return frames


# The decorations: file name -> (SVG source, size); the framed cartoon has a
# background of its own, the two figures stand on the page colour.
STILLS = {
    "cowboy.jpg": ("cowboy.svg", (130, 340)),
    "cowgirl.jpg": ("cowgirl.svg", (106, 128)),
    "mice_plane.jpg": ("mice_plane.svg", (334, 292)),
}


def stills():
    for name, (svg, size) in STILLS.items():
        yield name, flatten(render_svg(svg_text(svg), size))


def animations():
    """(file name, frames, delays in ms, palette or None) of each GIF."""
    frames = [flatten(f, (0, 0, 0)) for f in flyer_frames()]
    yield "flying_creature.gif", frames, [FLYER_DELAY] * len(frames), FLYER_PALETTE
