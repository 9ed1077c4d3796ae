"""The lioness cub playing on the podium: a small side-view rig (body,
two-bone legs, tail, head with a jaw that opens) plus a front view for the
moment she turns round.  Units are output pixels of the 173 x 175 frame;
paws stand on y = 173."""

import math

from render import tube, fmt, rot, ik_knee
from flow_shapes import ell, circ, path, group, radial, P

OUT = "#3d2410"
FUR = "#dcac5f"
FUR_L = "#f0cd8c"
FUR_D = "#b7863c"
FAR = "#c49447"          # legs on the far side, a shade darker
CREAM = "#f7e8c6"
TUFT = "#6e4320"
NOSE = "#7e4232"
MOUTH = "#7a1f1c"
TONGUE = "#ef7b80"
SPOT = "#b98a45"
OW = 1.7
W = 173
GROUND = 173

DEFS = (
    radial("cBody", [(0, FUR_L), (0.6, FUR), (1, FUR_D)], 0.45, 0.3, 0.8)
    + radial("cHead", [(0, FUR_L), (0.6, FUR), (1, FUR_D)], 0.4, 0.3, 0.8)
)

PAW_RY = 4.8


def leg(top, foot, l1, l2, bend, width, fill, near):
    knee = ik_knee(top, foot, l1, l2, bend)
    out = [tube([top, knee, foot], width, fill, OUT, OW)]
    out.append(ell(foot[0] + 2, foot[1], 8, PAW_RY, fill, OUT, OW))
    if near:
        for dx in (-1, 3, 7):
            out.append(path(P("M", (foot[0] + dx, foot[1] + 1), "l", (0, 3.2)),
                            stroke=OUT, sw=0.9))
    return "".join(out)


def head(turn=0.0, tilt=0.0, open_=0.0, eyes="open", grin=False):
    """The cub's head, origin at the centre of the face.  turn=0 is face-on;
    turn towards +1 swings the face round to the right (a three-quarter
    view), which reads better at this size than a true profile."""
    t = turn
    ex = 8.5                                   # half the distance between the eyes
    near_l, near_r = 1 - 0.25 * max(t, 0), 1 - 0.25 * max(-t, 0)
    fx = 8 * t                                 # where the middle of the face is
    out = [
        # ears
        path(P("M", (-19 + 3 * t, -8), "Q", (-25 + 3 * t, -29), (-8 + 3 * t, -22), "Z"), FUR, OUT, OW),
        path(P("M", (19 + 3 * t, -8), "Q", (25 + 3 * t, -29), (8 + 3 * t, -22), "Z"), FUR, OUT, OW),
        path(P("M", (-17 + 3 * t, -11), "Q", (-20 + 3 * t, -23), (-11 + 3 * t, -20), "Z"), "#d98f66"),
        path(P("M", (17 + 3 * t, -11), "Q", (20 + 3 * t, -23), (11 + 3 * t, -20), "Z"), "#d98f66"),
        # cheek ruffs
        path(P("M", (-18, 2), "l", (-6, 6), "l", (5, 0), "l", (-3, 6), "l", (8, -4), "Z"), FUR_D, OUT, 1.2),
        path(P("M", (18, 2), "l", (6, 6), "l", (-5, 0), "l", (3, 6), "l", (-8, -4), "Z"), FUR_D, OUT, 1.2),
        ell(0, 0, 21, 19, "url(#cHead)", OUT, OW),
    ]
    # mouth: a smile line, a grin, or (roaring) a big open mouth
    mx = fx
    if open_ > 0.05:
        d = 9 + 12 * open_
        w = 6 + 3 * open_
        m = P("M", (mx - w, 9), "Q", (mx, 7), (mx + w, 9),
              "C", (mx + w, 9 + d), (mx - w, 9 + d), (mx - w, 9), "Z")
        out.append(path(m, MOUTH, OUT, 1.3))
        out.append(ell(mx, 8 + d * 0.78, w * 0.6, d * 0.2, TONGUE))
        out.append(path(P("M", (mx - w + 1.5, 9), "l", (1.3, 3.6), "l", (1.3, -3.4), "Z"), "#ffffff"))
        out.append(path(P("M", (mx + w - 4.1, 9), "l", (1.3, 3.6), "l", (1.3, -3.4), "Z"), "#ffffff"))
    elif grin:
        out.append(path(P("M", (mx - 7, 10), "Q", (mx, 21), (mx + 7, 10), "Q", (mx, 13), (mx - 7, 10), "Z"),
                        MOUTH, OUT, 1.2))
    out += [
        ell(fx, 13, 7, 4.5, CREAM) if open_ <= 0.05 else "",
        ell(fx - 5, 7, 7 * near_l, 5.5, CREAM), ell(fx + 5, 7, 7 * near_r, 5.5, CREAM),
    ]
    if open_ <= 0.05 and not grin:
        out.append(path(P("M", (fx - 6, 10), "Q", (fx - 3, 14), (fx, 11), "Q", (fx + 3, 14), (fx + 6, 10)),
                        stroke=OUT, sw=1.3))
    out.append(path(P("M", (fx, 8), "L", (fx, 10.5)), stroke=OUT, sw=1.2))
    for dx, dy in ((-4, 1), (-7, 3), (-3.5, 4)):
        out.append(circ(fx + dx * near_l, 7 + dy, 0.75, "#a8804f"))
        out.append(circ(fx - dx * near_r, 7 + dy, 0.75, "#a8804f"))
    out.append(path(P("M", (fx - 5, 2.5), "Q", (fx, 0.5), (fx + 5, 2.5), "Q", (fx + 4, 6.5),
                      (fx, 7.5), "Q", (fx - 4, 6.5), (fx - 5, 2.5), "Z"), NOSE, OUT, 1))
    for side, k in ((-1, near_l), (1, near_r)):
        x = fx * 0.8 + side * ex * k
        if eyes == "shut":
            out.append(path(P("M", (x - 4 * k, -2), "Q", (x, -7), (x + 4 * k, -2)), stroke=OUT, sw=1.8))
        elif eyes == "narrow":
            out.append(path(P("M", (x - 4 * k, -3), "Q", (x, -6.5), (x + 4 * k, -3),
                              "Q", (x, -0.5), (x - 4 * k, -3), "Z"), "#2a1608"))
            out.append(path(P("M", (x - 5 * k, -6 + side * 1.5), "L", (x + 5 * k, -6 - side * 1.5)),
                            stroke=OUT, sw=1.5))
        else:
            out.append(ell(x, -3, 3.9 * k, 4.9, "#2a1608"))
            out.append(circ(x + 1.3 * k, -4.7, 1.4, "#ffffff"))
        if eyes != "narrow":
            out.append(path(P("M", (x - 4 * k, -10), "Q", (x, -13), (x + 4 * k, -10)), stroke=OUT, sw=1.3))
    return group(out, f"rotate({fmt(tilt)}) scale(1.1)")


def tail(base, ang, curl, near=False):
    """A tail from base, pointing at `ang` degrees, bending by `curl`."""
    L = 40
    a = math.radians(ang)
    mid = (base[0] + 0.55 * L * math.cos(a - curl), base[1] + 0.55 * L * math.sin(a - curl))
    tip = (base[0] + L * math.cos(a), base[1] + L * math.sin(a))
    d = P("M", base, "Q", mid, tip)
    out = [
        f'<path d="{d}" fill="none" stroke="{OUT}" stroke-width="{fmt(6 + 2 * OW)}" stroke-linecap="round"/>',
        f'<path d="{d}" fill="none" stroke="{FUR}" stroke-width="6" stroke-linecap="round"/>',
        ell(tip[0], tip[1], 5, 7, TUFT, OUT, OW,
            f'transform="rotate({fmt(ang + 90)} {fmt(tip[0])} {fmt(tip[1])})"'),
    ]
    return "".join(out)


def side_pose(p):
    """Right-facing cub from a dict of pose values."""
    cx, cy, ang = p["body"]
    sh = rot((cx + 19, cy + 1), ang, (cx, cy))
    hp = rot((cx - 20, cy - 1), ang, (cx, cy))
    tb = rot((cx - 28, cy - 6), ang, (cx, cy))
    fb = p.get("front_bend", 1)
    hb = p.get("hind_bend", 1)
    out = [
        tail(tb, *p["tail"]),
        leg(hp, p["fh"], 19, 22, hb, 12, FAR, False),
        leg(sh, p["ff"], 19, 20, fb, 12, FAR, False),
        ell(cx, cy, 31, 20, "url(#cBody)", OUT, OW,
            f'transform="rotate({fmt(ang)} {fmt(cx)} {fmt(cy)})"'),
        # tummy
        path(P("M", rot((cx - 15, cy + 15), ang, (cx, cy)),
               "Q", rot((cx, cy + 23), ang, (cx, cy)), rot((cx + 17, cy + 14), ang, (cx, cy))),
             stroke=CREAM, sw=4, extra='opacity="0.8"'),
    ]
    # haunch and the near hind leg
    out.append(ell(hp[0] + 2, hp[1] + 3, 14, 17, FUR, OUT, OW,
                   f'transform="rotate({fmt(ang - 15)} {fmt(hp[0] + 2)} {fmt(hp[1] + 3)})"'))
    out.append(leg((hp[0] + 2, hp[1] + 8), p["nh"], 16, 22, hb, 13, FUR, True))
    out.append(ell(hp[0] + 2, hp[1] + 3, 12.5, 15.5, FUR,
                   extra=f'transform="rotate({fmt(ang - 15)} {fmt(hp[0] + 2)} {fmt(hp[1] + 3)})"'))
    for dx, dy in ((-4, -4), (4, 2), (-3, 7), (5, -7)):
        out.append(ell(hp[0] + 2 + dx, hp[1] + 3 + dy, 2.2, 1.6, SPOT, extra='opacity="0.55"'))
    # near front leg
    out.append(leg(sh, p["nf"], 19, 20, fb, 13, FUR, True))
    out.append(ell(sh[0], sh[1] - 2, 10, 13, FUR,
                   extra=f'transform="rotate({fmt(ang)} {fmt(sh[0])} {fmt(sh[1] - 2)})"'))
    for dx, dy in ((-3, -3), (3, 4)):
        out.append(ell(sh[0] + dx, sh[1] + dy, 2, 1.5, SPOT, extra='opacity="0.55"'))
    # head
    hx, hy = sh[0] + p["head"][0], sh[1] + p["head"][1]
    turn = 0.15 if p.get("face_on") else 0.75
    out.append(group([head(turn, p["head"][2], p.get("open", 0), p.get("eyes", "open"),
                           p.get("mood") == "grin")],
                     f"translate({fmt(hx)} {fmt(hy)})"))
    return "".join(out)


def front_pose(p):
    """Standing face-on, as she turns round."""
    cx = p.get("x", 86)
    tl = p.get("tail", 0)
    ttip = (cx + 30 + 4 * tl, 100 - 6 * abs(tl))
    out = [
        # tail waving up behind her
        f'<path d="{P("M", (cx + 6, 124), "Q", (cx + 34, 124), ttip)}" fill="none" stroke="{OUT}" '
        f'stroke-width="{fmt(6 + 2 * OW)}" stroke-linecap="round"/>',
        f'<path d="{P("M", (cx + 6, 124), "Q", (cx + 34, 124), ttip)}" fill="none" stroke="{FUR}" '
        f'stroke-width="6" stroke-linecap="round"/>',
        ell(ttip[0], ttip[1] - 3, 5, 7, TUFT, OUT, OW),
        # hind legs peeping out at the sides
        ell(cx - 20, 142, 10, 15, FAR, OUT, OW),
        ell(cx + 20, 142, 10, 15, FAR, OUT, OW),
        tube([(cx - 22, 148), (cx - 25, 167)], 12, FAR, OUT, OW),
        tube([(cx + 22, 148), (cx + 25, 167)], 12, FAR, OUT, OW),
        ell(cx - 26, 168, 7.5, PAW_RY, FAR, OUT, OW),
        ell(cx + 26, 168, 7.5, PAW_RY, FAR, OUT, OW),
        # the chest
        ell(cx, 132, 21, 22, "url(#cBody)", OUT, OW),
        ell(cx, 134, 11, 13, CREAM),
        tube([(cx - 10, 138), (cx - 11, 166)], 13, FUR, OUT, OW),
        tube([(cx + 10, 138), (cx + 11, 166)], 13, FUR, OUT, OW),
        ell(cx - 11, 168, 8, PAW_RY, FUR, OUT, OW),
        ell(cx + 11, 168, 8, PAW_RY, FUR, OUT, OW),
    ]
    for x in (cx - 15, cx - 11, cx - 7, cx + 7, cx + 11, cx + 15):
        out.append(path(P("M", (x, 169), "l", (0, 3.2)), stroke=OUT, sw=0.9))
    out.append(group([head(0, p.get("tilt", 0), grin=p.get("mood") == "grin")],
                     f"translate({fmt(cx)} {fmt(p.get('hy', 104))})"))
    return "".join(out)


def mirrored(svg):
    return group([svg], f"translate({W} 0) scale(-1 1)")


F = GROUND - PAW_RY  # paw centre height when standing

STAND = dict(body=(84, 130, 0), head=(14, -26, 0), tail=(-125, -0.5),
             nf=(106, F), ff=(97, F), nh=(64, F), fh=(55, F))


def poses():
    """The 14-frame play cycle, as SVG bodies."""
    s = STAND
    frames = [
        side_pose(s),
        # stalking: front end drops, tail lashes
        side_pose(dict(body=(82, 140, 7), head=(16, -13, 6), tail=(-110, -0.7), eyes="narrow",
                       nf=(116, F), ff=(107, F), nh=(62, F), fh=(53, F))),
        side_pose(dict(body=(78, 143, 10), head=(18, -9, 8), tail=(-145, 0.6), eyes="narrow",
                       nf=(114, F), ff=(105, F), nh=(58, F), fh=(49, F))),
        # the leap: up on the hind legs, forepaws reaching
        side_pose(dict(body=(90, 118, -34), head=(12, -22, -12), tail=(-170, -0.3), open=0.35,
                       front_bend=-1, nf=(132, 100), ff=(124, 106), nh=(62, F), fh=(54, F - 1))),
        # landing: forepaws pin the "prey"
        side_pose(dict(body=(96, 140, 14), head=(16, -7, 12), tail=(-100, -0.6),
                       nf=(134, F), ff=(125, F), nh=(70, F), fh=(62, F))),
        # the big roar (held twice as long)
        side_pose(dict(body=(86, 126, -12), head=(10, -30, -26), tail=(-105, -0.9), open=1.0,
                       eyes="shut", nf=(108, F), ff=(99, F), nh=(64, F), fh=(55, F))),
        side_pose(dict(body=(85, 128, -6), head=(12, -28, -10), tail=(-115, -0.7), open=0.3,
                       nf=(107, F), ff=(98, F), nh=(64, F), fh=(55, F))),
        # turning round: head first...
        side_pose(dict(s, face_on=True, head=(10, -26, 4), tail=(-120, -0.7))),
        front_pose(dict(tail=-1, tilt=-6, mood="grin")),
        mirrored(side_pose(dict(s, face_on=True, head=(10, -26, -4), tail=(-130, 0.3)))),
        mirrored(side_pose(dict(s, tail=(-115, -0.8)))),
        # a playful swipe with one paw
        mirrored(side_pose(dict(s, head=(14, -27, -6), tail=(-135, 0.5), open=0.2,
                                front_bend=-1, nf=(124, 138)))),
        front_pose(dict(tail=1, tilt=6)),
        side_pose(dict(s, face_on=True, head=(10, -26, 6), tail=(-130, 0.2))),
    ]
    # the rig was laid out a little small; grow it about the middle of the
    # ground line so the paws stay put
    return [group([f], f"translate(86.5 {GROUND}) scale(1.12) translate(-86.5 -{GROUND})")
            for f in frames]


DURATIONS = [200] * 5 + [400] + [200] * 8
