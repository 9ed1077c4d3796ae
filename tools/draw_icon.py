#!/usr/bin/python3
"""Draws the program's icon, the yellow smiling face of the "right answer"
dialog standing on three steps, into assets/icon/: stupeni.svg (the vector
source the desktop uses at any size) and stupeni-<size>.png for the hicolor
sizes.

Run from the repository root:

    /usr/bin/python3 tools/draw_icon.py

Needs PIL and rsvg-convert.  The output is byte-identical from run to run.
"""

import os
import sys

sys.dont_write_bytecode = True     # keep tools/ free of __pycache__
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from render import render, save_png, svg_doc  # noqa: E402
from flow_shapes import P, circ, ell, path  # noqa: E402

OUT = os.path.join("assets", "icon")
SIZES = (16, 32, 48, 64, 128, 256)
YELLOW = "#ffd42a"
SHINE = "#fff09a"
EDGE = "#6a4300"
INK = "#3a2400"
STEP = "#3fa34d"
STEP_EDGE = "#1f5e28"


def steps(small):
    # Three steps rising to the right, the program's name in a picture.
    sw = 1.4 if small else 0.9
    d = P("M", (2, 31), "L", (2, 27), "L", (11, 27), "L", (11, 23), "L", (20, 23),
          "L", (20, 19), "L", (30, 19), "L", (30, 31), "Z")
    return path(d, STEP, STEP_EDGE, sw)


def face(small):
    """A 32-unit grid; the face sits on the top step. Small sizes get bolder
    lines and lose the details that would turn to mush."""
    cx, cy, r = 18.5, 10.5, 9.5
    ow = 1.8 if small else 1.1
    lw = 2.2 if small else 1.4
    out = [circ(cx, cy, r - ow / 2, YELLOW, EDGE, ow)]
    if not small:
        out.append(ell(cx - 3.5, cy - 5, 3, 1.8, SHINE, extra=f'transform="rotate(-30 {cx - 3.5} {cy - 5})"'))
    erx, ery = (1.5, 2.4) if small else (1.2, 1.9)
    out += [ell(cx - 3, cy - 1.5, erx, ery, INK), ell(cx + 3, cy - 1.5, erx, ery, INK)]
    if not small:
        out += [circ(cx - 2.4, cy - 2.2, 0.55, "#ffffff"), circ(cx + 3.6, cy - 2.2, 0.55, "#ffffff"),
                ell(cx - 6, cy + 2.5, 1.5, 1, "#ff9a6a"), ell(cx + 6, cy + 2.5, 1.5, 1, "#ff9a6a")]
    out.append(path(P("M", (cx - 5, cy + 2.2), "Q", (cx, cy + 8), (cx + 5, cy + 2.2)), stroke=INK, sw=lw))
    return out


def icon(size):
    small = size <= 32
    return svg_doc(steps(small) + "".join(face(small)), size, size, (0, 0, 32, 32))


def main():
    os.makedirs(OUT, exist_ok=True)
    with open(os.path.join(OUT, "stupeni.svg"), "w", encoding="utf-8") as f:
        f.write(icon(256) + "\n")
    for size in SIZES:
        save_png(render(icon(size)), os.path.join(OUT, f"stupeni-{size}.png"))


if __name__ == "__main__":
    main()
