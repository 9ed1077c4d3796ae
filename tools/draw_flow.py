#!/usr/bin/python3
"""Draws the pictures of the flow windows (greeting, right/wrong answer,
podium, marks) into assets/pictures/flow/ and assets/grades/, each also at
twice the size as name@2x.ext.

Run from the repository root:

    /usr/bin/python3 tools/draw_flow.py

Needs PIL, fontTools and rsvg-convert.  The output is byte-identical from
run to run: nothing depends on the clock, and the only randomness (the
puppies' spots) uses fixed seeds.
"""

import os
import sys

sys.dont_write_bytecode = True     # keep tools/ free of __pycache__
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from PIL import Image  # noqa: E402

import flow_bear  # noqa: E402
import flow_grades  # noqa: E402
import flow_icons  # noqa: E402
import flow_lion  # noqa: E402
import flow_lioness  # noqa: E402
import flow_podium  # noqa: E402
import flow_pups  # noqa: E402
import render as pipeline  # noqa: E402
from render import (fit_render, fit_uniform, render, save_gif,  # noqa: E402
                    save_icon, save_png, svg_doc)

FLOW = os.path.join("assets", "pictures", "flow")
GRADES = os.path.join("assets", "grades")

# colours the pictures are shown on; GIF edges are blended towards them
BLACK = (0, 0, 0)
WHITE = (255, 255, 255)
MARK_GREEN = (61, 209, 109)


def out(folder, name):
    return os.path.join(folder, pipeline.scaled_name(name))


def puppies():
    img = fit_uniform(flow_pups.puppies(), (350, 129), 1, flow_pups.PUP_DEFS)
    save_png(img, out(FLOW, "puppies.png"))


def dwarfs():
    img = fit_uniform(flow_pups.dwarfs(), (400, 128), 1)
    save_png(img, out(FLOW, "dwarfs.png"))


def icons():
    for mood in ("smile", "sad"):
        for size in (32, 16):
            save_icon(flow_icons.face(mood, size), out(FLOW, f"{mood}{size}.png"),
                      flow_icons.KEYS[mood])


def bear_right():
    frames = [render(svg_doc(flow_bear.bear_front(i), 151, 212, defs=flow_bear.DEFS))
              for i in (0, 1)]
    save_gif(frames, out(FLOW, "bear_right.gif"), [500, 500], BLACK)


def bear_wrong():
    # Both frames must share one fit so that only the face changes.
    first, view = fit_render(flow_bear.bear_side(0), (94, 196), (3, 3, 93, 195),
                             flow_bear.DEFS)
    second = render(svg_doc(flow_bear.bear_side(1), 94, 196, view, flow_bear.DEFS))
    save_gif([first, second], out(FLOW, "bear_wrong.gif"), [400, 400], BLACK)


def podium():
    img = render(svg_doc(flow_podium.podium(), 600, 450, defs=flow_podium.DEFS))
    page = Image.new("RGBA", img.size, WHITE + (255,))
    page.alpha_composite(img)
    save_png(page.convert("RGB"), out(FLOW, "podium.png"))


def lioness_cub():
    frames = [render(svg_doc(body, 173, 175, defs=flow_lioness.DEFS))
              for body in flow_lioness.poses()]
    save_gif(frames, out(FLOW, "lioness_cub.gif"), flow_lioness.DURATIONS, WHITE)


def lion_cub():
    frames = [render(svg_doc(flow_lion.lion_cub(flow_lion.laugh_params(i)), 128, 189,
                             defs=flow_lion.DEFS))
              for i in range(33)]
    save_gif(frames, out(FLOW, "lion_cub.gif"), [100] * 33, WHITE)


def grades():
    for name, fn in (("lion1", flow_grades.lion_grade),
                     ("pegasus01", flow_grades.pegasus),
                     ("ala5", flow_grades.star5)):
        body, defs = fn()
        img = fit_uniform(body, (320, 350), 4, defs)
        save_gif([img], out(GRADES, f"{name}.gif"), [0], MARK_GREEN)


def main():
    os.makedirs(FLOW, exist_ok=True)
    os.makedirs(GRADES, exist_ok=True)
    for scale in (1, 2):
        pipeline.set_scale(scale)
        for step in (puppies, dwarfs, icons, bear_right, bear_wrong, podium,
                     lioness_cub, lion_cub, grades):
            step()
            print("drew", step.__name__, "at %dx" % scale)
    pipeline.set_scale(1)


if __name__ == "__main__":
    main()
