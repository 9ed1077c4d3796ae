#!/usr/bin/python3
"""Draw every picture of the Level I window into assets/pictures/level1/.

Run from the repository root:  /usr/bin/python3 tools/draw_level1.py
Needs PIL and rsvg-convert.  Nothing random and no timestamps, so a rerun
gives byte-identical files.
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import level1_answers  # noqa: E402
import level1_cartoons  # noqa: E402
from level1_render import save_gif, save_png  # noqa: E402

OUT = os.path.join("assets", "pictures", "level1")


def main():
    if not os.path.isdir("assets"):
        sys.exit("run me from the repository root")
    os.makedirs(OUT, exist_ok=True)
    written = []

    def out(name):
        written.append(name)
        return os.path.join(OUT, name)

    for name, im in level1_answers.all_pictures():
        save_png(im, out(name))
    for name, im in level1_cartoons.stills():
        save_png(im, out(name))

    tiger = level1_cartoons.tiger_frames()
    save_gif(tiger, out("tiger.gif"), [100] * len(tiger))
    donkey = level1_cartoons.donkey_frames()
    save_gif(donkey, out("donkey.gif"),
             [level1_cartoons.DONKEY_DELAY] * len(donkey))

    for name in written:
        print(os.path.join(OUT, name))


if __name__ == "__main__":
    main()
