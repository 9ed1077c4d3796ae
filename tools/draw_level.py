#!/usr/bin/python3
"""Draw the pictures of the level windows into assets/pictures/level<N>/.

Run from the repository root:  /usr/bin/python3 tools/draw_level.py [N ...]
(all three levels without a number).  Needs PIL and rsvg-convert.  Nothing
random and no timestamps, so a rerun gives byte-identical files.
"""

import os
import sys

sys.dont_write_bytecode = True     # keep tools/ free of __pycache__
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import level1_answers  # noqa: E402
import level1_cartoons  # noqa: E402
import level2_answers  # noqa: E402
import level2_cartoons  # noqa: E402
import level3_cartoons  # noqa: E402
import level3_figures  # noqa: E402
import render  # noqa: E402

# Per level: the answer pictures (drawn from coordinates) and the decorations (drawn from SVG).
LEVELS = {
    1: (level1_answers, level1_cartoons),
    2: (level2_answers, level2_cartoons),
    3: (level3_figures, level3_cartoons),
}


def save(im, path):
    (render.save_jpeg if path.endswith(".jpg") else render.save_png)(im, path)


def draw(level):
    answers, cartoons = LEVELS[level]
    folder = os.path.join("assets", "pictures", "level%d" % level)
    os.makedirs(folder, exist_ok=True)

    def out(name):
        path = os.path.join(folder, render.scaled_name(name))
        print(path)
        return path

    for scale in (1, 2):
        render.set_scale(scale)
        # Answer pictures keep their one exact size: the checks and the canvas depend on their pixels.
        if scale == 1:
            for name, im in answers.all_pictures():
                save(im, out(name))
        for name, im in cartoons.stills():
            save(im, out(name))
        for name, frames, delays, palette in cartoons.animations():
            if palette is None:
                render.save_gif_matte(frames, out(name), delays)
            else:
                render.save_gif_palette(frames, out(name), palette, delays)
    render.set_scale(1)


def main():
    if not os.path.isdir("assets"):
        sys.exit("run me from the repository root")
    levels = [int(a) for a in sys.argv[1:]] or sorted(LEVELS)
    for level in levels:
        if level not in LEVELS:
            sys.exit("no level %d; the levels are 1, 2 and 3" % level)
        draw(level)


if __name__ == "__main__":
    main()
