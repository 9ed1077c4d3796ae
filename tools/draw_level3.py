#!/usr/bin/python3
"""Draw every picture of the Level III window into assets/pictures/level3/.

Run from the repository root:  /usr/bin/python3 tools/draw_level3.py
Needs PIL and rsvg-convert.  Nothing random and no timestamps, so a rerun
gives byte-identical files.
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import level3_cartoons  # noqa: E402
import level3_figures  # noqa: E402
from level3_render import (flatten, render_svg, save_gif_palette,  # noqa: E402
                           save_jpeg, svg_text)

OUT = os.path.join("assets", "pictures", "level3")

# The decorations: file name -> (SVG source, size); the framed cartoon has a
# background of its own, the two figures stand on the page colour.
STILLS = {
    "cowboy.jpg": ("cowboy.svg", (130, 340)),
    "cowgirl.jpg": ("cowgirl.svg", (106, 128)),
    "mice_plane.jpg": ("mice_plane.svg", (334, 292)),
}

# The creature's frames carry a pace of their own: 19 frames in just over a second.
FLYER_DELAY = 60


def main():
    if not os.path.isdir("assets"):
        sys.exit("run me from the repository root")
    os.makedirs(OUT, exist_ok=True)
    written = []

    def out(name):
        written.append(name)
        return os.path.join(OUT, name)

    save_jpeg(level3_figures.picture(), out("polygons.jpg"))
    for name, (svg, size) in STILLS.items():
        save_jpeg(flatten(render_svg(svg_text(svg), size)), out(name))

    frames = [flatten(f, (0, 0, 0)) for f in level3_cartoons.flyer_frames()]
    save_gif_palette(frames, out("flying_creature.gif"),
                     level3_cartoons.FLYER_PALETTE,
                     [FLYER_DELAY] * len(frames))

    for name in written:
        print(os.path.join(OUT, name))


if __name__ == "__main__":
    main()
