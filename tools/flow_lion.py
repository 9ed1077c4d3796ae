"""The seated lion cub (laughing loop on the podium, and the lowest grade
picture).  Drawn front-on in a 128 x 189 unit box, bottom at y = 188."""

import math

from render import tube, fmt, lerp, smooth
from flow_shapes import ell, circ, path, group, clip, radial, P

OUT = "#3a1f0c"
FUR = "#eaa93f"
FUR_L = "#f8cf6c"
FUR_D = "#c98427"
CREAM = "#fbe7bd"
MANE = "#c8621f"
MANE_L = "#df7f2e"
MANE_D = "#98410f"
NOSE = "#7c3b2c"
MOUTH = "#7d1f1c"
TONGUE = "#f27b7e"
BLUSH = "#f59a7a"
OW = 1.8

DEFS = (
    radial("lHead", [(0, FUR_L), (0.6, FUR), (1, FUR_D)], 0.42, 0.32, 0.8)
    + radial("lBody", [(0, FUR_L), (0.55, FUR), (1, FUR_D)], 0.45, 0.3, 0.85)
    + radial("lMane", [(0, MANE_L), (0.7, MANE), (1, MANE_D)], 0.5, 0.45, 0.6)
)


def mane_path(cx, cy, rx, ry, n, bump, phase=0.0):
    """A fluffy ring: n scallops round an ellipse."""
    pts = []
    for i in range(n):
        a0 = 2 * math.pi * (i + phase) / n
        a1 = 2 * math.pi * (i + 0.5 + phase) / n
        pts.append(((cx + rx * math.cos(a0), cy + ry * math.sin(a0)),
                    (cx + (rx + bump) * math.cos(a1), cy + (ry + bump) * math.sin(a1))))
    d = [P("M", pts[0][0])]
    for i in range(n):
        nxt = pts[(i + 1) % n][0]
        d.append(P("Q", pts[i][1], nxt))
    return " ".join(d) + " Z"


def eye(x, y, close, squeeze, look=(0, 0)):
    """close: 0 open .. 1 shut (a happy arc); squeeze: laughing ^ shape."""
    if squeeze > 0.5:
        return path(P("M", (x - 6, y + 2), "Q", (x, y - 6), (x + 6, y + 2)),
                    stroke=OUT, sw=2.4)
    if close >= 0.85:
        return path(P("M", (x - 6, y + 1), "Q", (x, y - 5), (x + 6, y + 1)),
                    stroke=OUT, sw=2.4)
    ry = 7.2 * (1 - close) + 1.2
    out = [ell(x, y, 5.8, ry, "#2a1608")]
    if ry > 3:
        out.append(circ(x + 1.6 + look[0], y - ry * 0.38 + look[1], 1.9, "#ffffff"))
        out.append(circ(x - 1.8, y + ry * 0.4, 0.9, "#ffffff"))
    if close > 0.2:
        # lid coming down, in fur colour
        out.append(path(P("M", (x - 7, y - 9), "L", (x + 7, y - 9),
                          "L", (x + 7, y - ry + 1.5), "Q", (x, y - ry - 1.5),
                          (x - 7, y - ry + 1.5), "Z"), FUR))
        out.append(path(P("M", (x - 6.5, y - ry + 1.5), "Q", (x, y - ry - 1.5),
                          (x + 6.5, y - ry + 1.5)), stroke=OUT, sw=1.6))
    return "".join(out)


def face(p):
    """Muzzle, mouth and eyes; p holds the animation parameters."""
    smile, opn = p["smile"], p["open"]
    out = []
    # eyes (the wink is the cub's right eye, the viewer's left)
    out.append(eye(50, 58, p["wink"], p["squeeze"], p.get("look", (0, 0))))
    out.append(eye(78, 58, 0.0, p["squeeze"], p.get("look", (0, 0))))
    # brows: little tufts, lifted when happy
    lift = 2 * smile + 2 * p["squeeze"]
    out.append(path(P("M", (43, 47 - lift), "Q", (50, 43 - lift), (56, 47 - lift)),
                    stroke=MANE_D, sw=2))
    out.append(path(P("M", (72, 47 - lift), "Q", (78, 43 - lift), (85, 47 - lift)),
                    stroke=MANE_D, sw=2))
    if p.get("blush", 0) > 0:
        op = fmt(0.75 * p["blush"])
        out.append(ell(40, 74, 6.5, 4, BLUSH, extra=f'opacity="{op}"'))
        out.append(ell(88, 74, 6.5, 4, BLUSH, extra=f'opacity="{op}"'))
    # mouth corners rise with the smile and widen with the laugh
    cw = 9 + 4 * smile + 4 * opn
    cy = 84 - 3.5 * smile
    lc, rc = (64 - cw, cy), (64 + cw, cy)
    if opn > 0.02:
        depth = 84 + 18 * opn
        mouth = P("M", lc, "Q", (58, 86 - 2 * opn), (64, 83),
                  "Q", (70, 86 - 2 * opn), rc,
                  "C", (64 + cw, depth + 2), (64 - cw, depth + 2), lc, "Z")
        out.append(clip("mClip", [path(mouth)]))
        out.append(path(mouth, MOUTH))
        out.append(group([ell(64, depth - 2, 8 * opn + 2, 5 * opn + 1.5, TONGUE)],
                         extra='clip-path="url(#mClip)"'))
        out.append(path(mouth, "none", OUT, 1.7))
        if opn > 0.45:
            # two baby fangs
            out.append(path(P("M", (58, 85), "l", (1.6, 4), "l", (1.6, -3.6), "Z"),
                            "#ffffff"))
            out.append(path(P("M", (67, 85), "l", (1.6, 4), "l", (1.6, -3.6), "Z"),
                            "#ffffff"))
    # cheek pads over the top of the mouth
    out.append(ell(57, 78, 9, 7.5, CREAM))
    out.append(ell(71, 78, 9, 7.5, CREAM))
    for dx, dy in ((-5, -1), (-2, 2), (-6, 3)):
        out.append(circ(57 + dx, 78 + dy, 0.8, "#b88a5c"))
        out.append(circ(71 - dx, 78 + dy, 0.8, "#b88a5c"))
    if opn <= 0.02:
        out.append(path(P("M", lc, "Q", (58, 87 + 2 * smile), (64, 84),
                          "Q", (70, 87 + 2 * smile), rc), stroke=OUT, sw=1.8))
    out.append(path(P("M", (64, 76), "L", (64, 84 if opn <= 0.02 else 83)),
                    stroke=OUT, sw=1.6))
    # nose
    out.append(path(P("M", (57, 69), "Q", (64, 66), (71, 69),
                      "Q", (69, 75), (64, 77), "Q", (59, 75), (57, 69), "Z"),
                    NOSE, OUT, 1.2))
    out.append(ell(61.5, 69.5, 2.2, 1.1, "#b97a68"))
    return "".join(out)


def head(p):
    mane_r = p.get("mane", 1.0)
    out = [
        path(mane_path(64, 64, 40 * mane_r, 37 * mane_r, 15, 9 * mane_r, p.get("mphase", 0)),
             "url(#lMane)", OUT, OW),
        path(mane_path(64, 64, 34 * mane_r, 31 * mane_r, 15, 6, 0.5), MANE_L,
             extra='opacity="0.55"'),
        # ears
        circ(37, 36, 11, FUR, OUT, OW), circ(37.5, 37, 6, "#d9895a"),
        circ(91, 36, 11, FUR, OUT, OW), circ(90.5, 37, 6, "#d9895a"),
        ell(64, 64, 35, 31, "url(#lHead)", OUT, OW),
        # the tuft on the crown
        path(P("M", (56, 35), "Q", (58, 26), (64, 29), "Q", (66, 22), (72, 28),
               "Q", (70, 33), (66, 35), "Z"), MANE, OUT, 1.3),
        ell(64, 86, 8, 5, CREAM),
    ]
    out.append(face(p))
    return group(out, f"translate(0 {fmt(p.get('hy', 0))}) "
                      f"rotate({fmt(p.get('tilt', 0))} 64 98)")


def body(p):
    sq = p.get("squash", 0.0)  # laughing bounce: a touch shorter and wider
    tail = p.get("tail", 0.0)
    tx = 116 + 6 * math.sin(tail)
    ty = 126 - 4 * math.cos(tail)
    tail_pts = [(96, 176), (114, 172), (122, 154), (tx, ty)]
    out = [
        tube(tail_pts, 6, FUR, OUT, OW),
        ell(tx - 1, ty - 2, 7, 8, MANE_D, OUT, OW,
            f'transform="rotate({fmt(20 * math.sin(tail))} {fmt(tx)} {fmt(ty)})"'),
        # haunches and hind feet
        ell(35, 160 + sq, 24, 22 - sq, "url(#lBody)", OUT, OW),
        ell(93, 160 + sq, 24, 22 - sq, "url(#lBody)", OUT, OW),
        ell(24, 181, 16, 7, FUR, OUT, OW),
        ell(104, 181, 16, 7, FUR, OUT, OW),
    ]
    for x in (17, 23, 29):
        out.append(path(P("M", (x, 178), "l", (0, 5)), stroke=OUT, sw=1))
    for x in (99, 105, 111):
        out.append(path(P("M", (x, 178), "l", (0, 5)), stroke=OUT, sw=1))
    # chest and tummy
    top = 100 + 2 * sq
    out += [
        ell(64, (top + 186) / 2, 31 + sq, (186 - top) / 2, "url(#lBody)", OUT, OW),
        # the pale bib under the chin
        path(P("M", (48, 104 + sq), "Q", (64, 98 + sq), (80, 104 + sq),
               "Q", (78, 130), (64, 138), "Q", (50, 130), (48, 104 + sq), "Z"), CREAM),
    ]
    return "".join(out)


def raised_paw(p):
    la = p["left_arm"]
    hx, hy = la[-1]
    out = [tube([(50, 128)] + la, 17, FUR, OUT, OW),
           circ(hx, hy, 10.5, FUR, OUT, OW),
           ell(hx, hy + 2, 5, 4, "#e9b788")]
    for dx in (-5, 0, 5):
        out.append(circ(hx + dx, hy - 5, 2, "#e9b788"))
    return "".join(out)


def front_legs(p):
    out = []
    if not p.get("only_right"):
        out.append(tube([(51, 130), (50, 176)], 17, FUR, OUT, OW))
        out.append(ell(48, 180, 10.5, 7, FUR, OUT, OW))
        for x in (44, 48, 52):
            out.append(path(P("M", (x, 177), "l", (0, 5)), stroke=OUT, sw=1))
    out.append(tube([(77, 130), (78, 176)], 17, FUR, OUT, OW))
    out.append(ell(80, 180, 10.5, 7, FUR, OUT, OW))
    for x in (76, 80, 84):
        out.append(path(P("M", (x, 177), "l", (0, 5)), stroke=OUT, sw=1))
    return "".join(out)


def lion_cub(p):
    if p.get("left_arm"):
        # a raised paw goes in front of the mane
        return body(p) + front_legs(dict(p, only_right=True)) + head(p) + raised_paw(p)
    return body(p) + front_legs(p) + head(p)


# --------------------------------------------------------------------------
# The laughing loop: keyframes of (frame, parameters), eased in between.

KEYS = [
    (0, dict(smile=0.25, wink=0, open=0, squeeze=0, tilt=0, blush=0.2, tail=0.0)),
    (3, dict(smile=0.35, wink=0, open=0, squeeze=0, tilt=-2, blush=0.2, tail=0.6)),
    (6, dict(smile=1.0, wink=0, open=0, squeeze=0, tilt=-3, blush=0.5, tail=1.2)),
    (8, dict(smile=1.0, wink=1, open=0, squeeze=0, tilt=-7, blush=0.6, tail=1.6)),
    (10, dict(smile=1.0, wink=1, open=0, squeeze=0, tilt=-7, blush=0.6, tail=1.8)),
    (12, dict(smile=1.0, wink=0, open=0, squeeze=0, tilt=-1, blush=0.6, tail=2.2)),
    (15, dict(smile=1.0, wink=0, open=1.0, squeeze=1, tilt=2, blush=1.0, tail=2.8)),
    (23, dict(smile=1.0, wink=0, open=1.0, squeeze=1, tilt=2, blush=1.0, tail=5.4)),
    (26, dict(smile=1.0, wink=0, open=0.0, squeeze=0, tilt=0, blush=0.7, tail=5.8)),
    (33, dict(smile=0.25, wink=0, open=0, squeeze=0, tilt=0, blush=0.2, tail=2 * math.pi)),
]


def laugh_params(i):
    for (f0, a), (f1, b) in zip(KEYS, KEYS[1:]):
        if f0 <= i < f1:
            t = smooth((i - f0) / (f1 - f0))
            p = {k: lerp(a[k], b[k], t) for k in a}
            break
    # the squeeze and the wink are on/off states, not blends
    p["squeeze"] = 1 if p["squeeze"] > 0.5 else 0
    # belly laugh: the head bobs and the body bounces while the mouth is open
    if 14 <= i <= 24:
        ph = (i - 14) * math.pi / 2
        p["tilt"] += 4 * math.sin(ph)
        p["hy"] = -2.5 * abs(math.sin(ph))
        p["squeeze"] = 1
        p["squash"] = 2 * abs(math.cos(ph))
    return p
