"""The bear in the red shirt: front view (right answer) and side view
(wrong answer).  Coordinates are in output pixels of the front frame
(151 x 212); the side view is drawn in its own units and fitted later."""

from render import tube, fmt, rot
from flow_shapes import ell, circ, path, group, clip, radial, P

OUT = "#2a170b"
FUR = "#a7652f"
FUR_D = "#85501f"
FUR_L = "#c8874a"
TAN = "#efcb98"
TAN_D = "#d9a86c"
SHIRT = "#e2322d"
SHIRT_D = "#b3201d"
SHIRT_L = "#f36a55"
NOSE = "#2b1810"
MOUTH = "#7a1c1a"
TONGUE = "#f0707a"
BLUSH = "#f08a7a"
OW = 2.0

DEFS = (
    radial("bHead", [(0, FUR_L), (0.55, FUR), (1, FUR_D)], 0.38, 0.3, 0.8)
    + radial("bBody", [(0, FUR_L), (0.6, FUR), (1, FUR_D)], 0.4, 0.35, 0.8)
    + radial("bShirt", [(0, SHIRT_L), (0.55, SHIRT), (1, SHIRT_D)], 0.38, 0.2, 0.9)
)


def paw(c, r, palm=False, angle=0):
    """A round paw; with palm=True the pads face the viewer."""
    out = [circ(c[0], c[1], r, FUR, OUT, OW)]
    if palm:
        px, py = c
        out.append(ell(px, py + r * 0.22, r * 0.45, r * 0.36, TAN_D))
        for dx, dy in ((-0.5, -0.42), (0, -0.62), (0.5, -0.42)):
            q = rot((px + dx * r, py + dy * r), angle, c)
            out.append(circ(q[0], q[1], r * 0.2, TAN_D))
    return "".join(out)


def arm(shoulder, elbow, hand, r_hand=9.5, palm=False, angle=0, sleeve=True):
    out = [tube([shoulder, elbow, hand], 18, FUR, OUT, OW)]
    if sleeve:
        # a short puffed sleeve over the top of the upper arm
        b = (shoulder[0] + (elbow[0] - shoulder[0]) * 0.4,
             shoulder[1] + (elbow[1] - shoulder[1]) * 0.4)
        out.append(tube([shoulder, b], 22, SHIRT, OUT, OW))
    out.append(paw(hand, r_hand, palm, angle))
    return "".join(out)


def front_body():
    body_shape = ell(76, 141, 42, 47, "url(#bBody)")
    out = [
        # legs and feet first, the body sits on top of them
        tube([(60, 170), (56, 197)], 24, FUR, OUT, OW),
        tube([(92, 170), (96, 197)], 24, FUR, OUT, OW),
        ell(52, 201, 17, 9, FUR_D, OUT, OW),
        ell(100, 201, 17, 9, FUR_D, OUT, OW),
        path(P("M", (44, 199), "q", (2, 3), (4, 0)), stroke=OUT, sw=1.2),
        path(P("M", (51, 198), "q", (2, 3), (4, 0)), stroke=OUT, sw=1.2),
        path(P("M", (96, 198), "q", (2, 3), (4, 0)), stroke=OUT, sw=1.2),
        path(P("M", (103, 199), "q", (2, 3), (4, 0)), stroke=OUT, sw=1.2),
        ell(76, 141, 42, 47, FUR, OUT, OW),
        clip("bodyClip", [ell(76, 141, 42, 47, "#000")]),
        group([
            body_shape,
            ell(76, 162, 25, 21, TAN),
            # the short shirt with a wavy hem
            path(P("M", (20, 80), "L", (132, 80), "L", (132, 141),
                   "Q", (118, 150), (104, 144), "Q", (90, 152), (76, 146),
                   "Q", (62, 152), (48, 144), "Q", (34, 150), (20, 141), "Z"),
                 "url(#bShirt)", OUT, OW),
            # collar
            path(P("M", (56, 96), "Q", (76, 112), (96, 96)), stroke="#ffffff", sw=3.2),
            # belly button
            path(P("M", (74, 166), "q", (2, 2), (4, 0)), stroke=TAN_D, sw=1.4),
        ], extra='clip-path="url(#bodyClip)"'),
        ell(76, 141, 42, 47, "none", OUT, OW),
    ]
    return "".join(out)


def head(mood, tilt):
    """mood: 'think' or 'wave'."""
    cx, cy = 76, 62
    out = [
        circ(40, 31, 14, FUR, OUT, OW), circ(41, 32, 7.5, TAN_D),
        circ(112, 31, 14, FUR, OUT, OW), circ(111, 32, 7.5, TAN_D),
        ell(cx, cy, 44, 39, "url(#bHead)", OUT, OW),
        ell(cx, 79, 22, 16, TAN, OUT, 1.4),
    ]
    if mood == "think":
        # eyes rolled up towards the thought, one brow lifted
        out += [
            ell(59, 54, 5, 6.2, "#ffffff", OUT, 1.2), ell(93, 54, 5, 6.2, "#ffffff", OUT, 1.2),
            circ(61, 51, 3.2, NOSE), circ(95, 51, 3.2, NOSE),
            circ(62, 50, 1.1, "#ffffff"), circ(96, 50, 1.1, "#ffffff"),
            path(P("M", (52, 43), "Q", (59, 37), (66, 42)), stroke=OUT, sw=2),
            path(P("M", (86, 44), "Q", (93, 42), (100, 45)), stroke=OUT, sw=2),
            # a small sideways "hmm" mouth
            path(P("M", (69, 87), "Q", (77, 89), (84, 84)), stroke=OUT, sw=1.8),
        ]
    else:
        out += [
            ell(59, 53, 4.6, 5.8, NOSE), ell(93, 53, 4.6, 5.8, NOSE),
            circ(60.5, 51, 1.7, "#ffffff"), circ(94.5, 51, 1.7, "#ffffff"),
            path(P("M", (52, 43), "Q", (59, 38), (66, 43)), stroke=OUT, sw=2),
            path(P("M", (86, 43), "Q", (93, 38), (100, 43)), stroke=OUT, sw=2),
            ell(47, 72, 7, 4.5, BLUSH, extra='opacity="0.7"'),
            ell(105, 72, 7, 4.5, BLUSH, extra='opacity="0.7"'),
            # broad open smile with a tongue
            clip("mouthClip", [path(P("M", (61, 80), "Q", (76, 84), (91, 80),
                                      "Q", (88, 99), (76, 99), "Q", (64, 99), (61, 80), "Z"))]),
            path(P("M", (61, 80), "Q", (76, 84), (91, 80),
                   "Q", (88, 99), (76, 99), "Q", (64, 99), (61, 80), "Z"), MOUTH),
            group([ell(76, 100, 10, 7, TONGUE)], extra='clip-path="url(#mouthClip)"'),
            path(P("M", (61, 80), "Q", (76, 84), (91, 80),
                   "Q", (88, 99), (76, 99), "Q", (64, 99), (61, 80), "Z"), "none", OUT, 1.8),
        ]
    # the nose goes over the mouth line
    out += [
        path(P("M", (68, 69), "Q", (76, 64), (84, 69), "Q", (84, 76), (76, 78),
               "Q", (68, 76), (68, 69), "Z"), NOSE),
        ell(73, 68.5, 2.6, 1.4, "#8a6a5a"),
    ]
    return group(out, f"rotate({fmt(tilt)} {cx} 100)")


def bear_front(frame):
    """frame 0: thinking, paw at chin; frame 1: broad smile and a wave."""
    out = []
    if frame == 0:
        out.append(front_body())
        out.append(head("think", -5))
        # classic thinker: one arm across the tummy props up the elbow of
        # the other, whose paw rests under the chin
        out.append(arm((106, 112), (114, 146), (64, 148)))
        out.append(arm((46, 112), (52, 146), (66, 101)))
    else:
        # the waving arm is behind the head
        out.append(arm((106, 110), (132, 94), (135, 50), 10.5, palm=True, angle=12))
        out.append(front_body())
        out.append(arm((46, 112), (35, 136), (37, 160)))
        out.append(head("wave", 4))
    return "".join(out)


def bear_side(frame):
    """Side view facing left, eyes shut, paw at the mouth: caught out.
    The two frames differ only in the face, so the loop reads as a shy
    squirm rather than a movement."""
    out = [
        # far leg, a shade darker
        tube([(60, 160), (64, 188)], 22, FUR_D, OUT, OW),
        ell(56, 191, 15, 7, FUR_D, OUT, OW),
        # stubby tail
        circ(86, 150, 7, FUR, OUT, OW),
        # near leg
        tube([(50, 160), (46, 188)], 24, FUR, OUT, OW),
        ell(38, 191, 16, 7.5, FUR, OUT, OW),
        # body with the shirt
        clip("sideClip", [ell(56, 130, 31, 44, "#000")]),
        ell(56, 130, 31, 44, "url(#bBody)", OUT, OW),
        group([
            ell(44, 150, 18, 22, TAN),
            path(P("M", (10, 70), "L", (100, 70), "L", (100, 136),
                   "Q", (88, 143), (76, 137), "Q", (62, 145), (48, 138),
                   "Q", (36, 144), (20, 136), "Z"), "url(#bShirt)", OUT, OW),
        ], extra='clip-path="url(#sideClip)"'),
        ell(56, 130, 31, 44, "none", OUT, OW),
    ]
    # head, bowed a little
    hd = [
        circ(66, 26, 12, FUR, OUT, OW), circ(64, 27, 6.5, TAN_D),
        ell(52, 58, 35, 33, "url(#bHead)", OUT, OW),
        ell(24, 72, 17, 12.5, TAN, OUT, 1.4),
        ell(9, 67, 6, 5, NOSE),
        ell(8, 65.5, 2, 1.2, "#8a6a5a"),
    ]
    if frame == 0:
        hd += [
            path(P("M", (29, 52), "Q", (36, 57), (43, 52)), stroke=OUT, sw=2.2),
            path(P("M", (28, 42), "Q", (35, 38), (44, 44)), stroke=OUT, sw=1.9),
            ell(47, 70, 8, 5, BLUSH, extra='opacity="0.85"'),
        ]
    else:
        # screwed up a little tighter, brow pulled down, blush deeper
        hd += [
            path(P("M", (29, 54), "Q", (36, 56), (43, 53)), stroke=OUT, sw=2.4),
            path(P("M", (29, 45), "Q", (35, 40), (44, 46)), stroke=OUT, sw=1.9),
            ell(47, 71, 8.5, 5.5, "#ee6f66", extra='opacity="0.9"'),
            path(P("M", (43, 68), "l", (-2, 4)), stroke="#c8463e", sw=1.1),
            path(P("M", (48, 68), "l", (-2, 4)), stroke="#c8463e", sw=1.1),
        ]
    out.append(group(hd, "rotate(8 52 92)"))
    # the paw pressed to the mouth
    shoulder, elbow, hand = (56, 104), (48, 132), (22, 86)
    out.append(tube([shoulder, elbow, hand], 18, FUR, OUT, OW))
    b = (shoulder[0] + (elbow[0] - shoulder[0]) * 0.45,
         shoulder[1] + (elbow[1] - shoulder[1]) * 0.45)
    out.append(tube([shoulder, b], 22, SHIRT, OUT, OW))
    out.append(circ(hand[0], hand[1] - (1 if frame else 0), 10, FUR, OUT, OW))
    return "".join(out)
