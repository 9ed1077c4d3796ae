#!/usr/bin/python3
"""Draw every picture of the Level II window into assets/pictures/level2/.

Run from the repository root:  /usr/bin/python3 tools/draw_level2.py
Needs PIL and rsvg-convert.  Nothing random and no timestamps, so a rerun
gives byte-identical files.
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import level2_answers  # noqa: E402
import level2_cartoons  # noqa: E402
from level2_render import save_gif, save_png  # noqa: E402

OUT = os.path.join("assets", "pictures", "level2")


def main():
    if not os.path.isdir("assets"):
        sys.exit("run me from the repository root")
    os.makedirs(OUT, exist_ok=True)
    written = []

    def out(name):
        written.append(name)
        return os.path.join(OUT, name)

    for name, im in level2_answers.all_pictures():
        save_png(im, out(name))
    for name, im in level2_cartoons.stills():
        save_png(im, out(name))
    save_gif(level2_cartoons.meerkat_frames(), out("meerkat.gif"), level2_cartoons.MEERKAT_DELAYS)

    for name in written:
        print(os.path.join(OUT, name))


if __name__ == "__main__":
    main()
