"""Pictures for the marks: a lion cub cheering the child on (lowest mark),
a pegasus, and a beaming star holding up a "5" (top mark)."""

import math
import re

from render import tube, fmt, text_path
import flow_lion
from flow_shapes import ell, circ, path, group, poly, radial, linear, P

HORSE_SVG = "/usr/share/openclipart/svg/animals/mammals/horses/cavallo_architetto_franc_05.svg"
DIGIT_FONT = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"


# ---------------------------------------------------------------- the lion

def lion_grade():
    """The cub with a bigger mane, one paw up: "Come on, you can do it!"."""
    p = dict(smile=0.8, wink=0, open=0, squeeze=0, tilt=-6, blush=0.4, tail=1.0,
             mane=1.15, left_arm=[(26, 118), (20, 90)], look=(-0.5, 0))
    return flow_lion.lion_cub(p), flow_lion.DEFS


# ---------------------------------------------------------------- pegasus

# the clip-art horse's own colours -> a white horse with a sky-blue mane
HORSE_COLOURS = {
    "#B39084": "#f1eefa",   # coat
    "#BFAEA8": "#ffffff",   # coat highlights
    "#8F8F8F": "#e0b43c",   # hooves, gilded
    "#FFBF00": "#79bdf5",   # mane and tail
}


def horse():
    """The openclipart horse, recoloured, as an inline <svg> element in its
    own 366 x 417 unit box."""
    src = open(HORSE_SVG, encoding="utf-8").read()
    body = src[src.index(">", src.index("<svg")) + 1: src.rindex("</svg>")]
    # drop the editor's bookkeeping; only the drawing is wanted
    body = re.sub(r"<metadata.*?</metadata>", "", body, flags=re.S)
    body = re.sub(r"<sodipodi:namedview[^>]*/>", "", body)
    body = re.sub(r'\s(inkscape|sodipodi):[\w-]+="[^"]*"', "", body)
    for old, new in HORSE_COLOURS.items():
        body = body.replace(old, new)
    return ('<svg x="0" y="0" width="366.018" height="416.703" '
            'viewBox="0 0 366.018 416.703" overflow="visible">' + body + "</svg>")


W_OUT = "#1c1c24"


def wing(root, scale, shade, turn=0):
    """A cartoon wing raised up and back from `root`.  Long primaries first,
    then a scalloped row of coverts over their quills."""
    fill = "#ffffff" if not shade else "#dfe5f4"
    fill2 = "#e4eaf8" if not shade else "#c9d2ea"
    feathers = []
    n = 6
    for k in reversed(range(n)):
        t = k / (n - 1)
        # quill bases run along the wing's arm, up and to the right
        bx = 20 + 120 * t
        by = -30 - 95 * math.sin(t * math.pi * 0.5)
        ang = 95 - 85 * t            # inner feathers hang down, outer ones point out
        length = 62 + 40 * t
        a = math.radians(ang)
        tip = (bx + length * math.cos(a), by + length * math.sin(a))
        side = (-math.sin(a) * 11, math.cos(a) * 11)
        d = P("M", (bx - side[0], by - side[1]),
              "Q", (tip[0] - side[0] * 1.2, tip[1] - side[1] * 1.2), tip,
              "Q", (tip[0] + side[0] * 1.2, tip[1] + side[1] * 1.2), (bx + side[0], by + side[1]), "Z")
        feathers.append(path(d, fill, W_OUT, 3.2))
        feathers.append(path(P("M", (bx, by), "L", lerp2((bx, by), tip, 0.75)), stroke=fill2, sw=2.5))
    # coverts along the top of the wing
    d = P("M", (0, 10), "Q", (-8, -40), (30, -70), "Q", (80, -125), (150, -140),
          "Q", (178, -140), (168, -118),
          "Q", (156, -96), (136, -100), "Q", (130, -74), (108, -80),
          "Q", (100, -52), (78, -60), "Q", (68, -30), (48, -38),
          "Q", (40, -6), (22, -14), "Q", (16, 14), (0, 10), "Z")
    feathers.append(path(d, fill, W_OUT, 3.2))
    feathers.append(path(P("M", (20, -34), "Q", (70, -90), (140, -122)), stroke=fill2, sw=6))
    return group(feathers, f"translate({fmt(root[0])} {fmt(root[1])}) rotate({fmt(turn)}) "
                           f"scale({fmt(scale)})")


def lerp2(p, q, t):
    return (p[0] + (q[0] - p[0]) * t, p[1] + (q[1] - p[1]) * t)


def pegasus():
    out = [
        sparkle(50, -50, 26, "#fff3a0"), sparkle(14, 70, 18, "#ffffff"),
        sparkle(345, 300, 22, "#fff3a0"), sparkle(355, 30, 16, "#ffffff"),
        wing((150, 120), 1.25, True, -34),   # far wing, rising behind the near one
        horse(),
        wing((180, 150), 1.45, False, -22),  # near wing
    ]
    return "".join(out), ""


# ---------------------------------------------------------------- the star

STAR_OUT = "#8a4500"


def star_points(cx, cy, r_out, r_in, n=5, rot=-90):
    pts = []
    for i in range(2 * n):
        r = r_out if i % 2 == 0 else r_in
        a = math.radians(rot + 180 * i / n)
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return pts


def sparkle(x, y, r, colour):
    d = P("M", (x, y - r), "Q", (x, y), (x + r, y), "Q", (x, y), (x, y + r),
          "Q", (x, y), (x - r, y), "Q", (x, y), (x, y - r), "Z")
    return path(d, colour, "#b06a00", 1.5)


def star5():
    defs = (radial("sGold", [(0, "#fff7a8"), (0.5, "#ffd21c"), (1, "#f59a00")], 0.42, 0.32, 0.75)
            + linear("sign", [(0, "#ffffff"), (1, "#e8eef8")]))
    cx, cy = 160, 160
    pts = star_points(cx, cy, 140, 66)
    out = []
    for x, y, r, c in ((40, 60, 16, "#fff7b0"), (285, 50, 20, "#ffffff"), (295, 190, 13, "#fff7b0"),
                       (25, 200, 12, "#ffffff"), (60, 320, 14, "#fff7b0"), (270, 318, 17, "#ffffff")):
        out.append(sparkle(x, y, r, c))
    # rounded star: a thick stroke in the outline colour under a thinner one
    out += [
        poly(pts, STAR_OUT, STAR_OUT, 22),
        poly(pts, "url(#sGold)", "#ffd21c", 15),
        poly(star_points(cx, cy - 4, 112, 50), "none", "#fff3a0", 3, 'opacity="0.7"'),
    ]
    # face: shut, smiling eyes and a big open smile
    out += [
        path(P("M", (122, 118), "Q", (134, 100), (146, 118)), stroke="#5a2d00", sw=6),
        path(P("M", (174, 118), "Q", (186, 100), (198, 118)), stroke="#5a2d00", sw=6),
        ell(112, 140, 11, 7, "#ff8a5c", extra='opacity="0.75"'),
        ell(208, 140, 11, 7, "#ff8a5c", extra='opacity="0.75"'),
        path(P("M", (134, 132), "Q", (160, 140), (186, 132), "Q", (182, 168), (160, 168),
               "Q", (138, 168), (134, 132), "Z"), "#9a1f1c", "#5a2d00", 3),
        ell(160, 160, 12, 6, "#f47c84"),
    ]
    # the sign with the mark, held in two little hands
    sx0, sy0, sx1, sy1 = 110, 178, 210, 300
    out += [
        f'<rect x="{sx0}" y="{sy0}" width="{sx1 - sx0}" height="{sy1 - sy0}" rx="14" '
        f'fill="url(#sign)" stroke="{STAR_OUT}" stroke-width="4"/>',
    ]
    d, _ = text_path(DIGIT_FONT, "5", 112, 160, 282)
    out.append(path(d, "#e4262d", "#7a0d10", 3))
    for hx in (sx0 + 2, sx1 - 2):
        out.append(tube([(hx + (-14 if hx < cx else 14), 200), (hx, 236)], 14, "#ffc61a", STAR_OUT, 3))
        out.append(circ(hx, 238, 12, "#ffd21c", STAR_OUT, 3))
    return "".join(out), defs
