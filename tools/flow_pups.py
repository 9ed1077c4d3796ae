"""Four spotted puppies lying side by side, and the seven marching dwarfs.
Both are drawn in their own units and fitted to the picture afterwards."""

import random

from render import tube, fmt
from flow_shapes import ell, circ, path, group, clip, radial, P

# ---------------------------------------------------------------- puppies

P_OUT = "#1d1d24"
WHITE = "#fbfbf7"
SHADE = "#dcdde6"
SPOT = "#222228"
P_OW = 2.0

PUP_DEFS = radial("pWhite", [(0, "#ffffff"), (0.65, WHITE), (1, SHADE)], 0.4, 0.3, 0.8)


def spots(rng, cx, cy, rx, ry, n, rmin, rmax):
    out = []
    for _ in range(n):
        x = cx + rng.uniform(-rx, rx)
        y = cy + rng.uniform(-ry, ry)
        r = rng.uniform(rmin, rmax)
        out.append(ell(x, y, r, r * rng.uniform(0.75, 1.0), SPOT,
                       extra=f'transform="rotate({rng.randint(0, 179)} {fmt(x)} {fmt(y)})"'))
    return "".join(out)


def puppy(idx, collar, mood, tilt, seed):
    """One puppy in a 0..120 x 30..135 box, facing us, lying on its tummy
    with its body stretched out behind to the right."""
    rng = random.Random(seed)
    cid = f"pb{idx}"
    hid = f"ph{idx}"
    body = [
        # tail with a flick at the end
        tube([(90, 100), (101, 92), (105, 80)], 6, WHITE, P_OUT, P_OW),
        # the body loaf and the folded hind leg
        ell(62, 110, 34, 21, "url(#pWhite)", P_OUT, P_OW),
        clip(cid, [ell(62, 110, 34, 21, "#000")]),
        group([spots(rng, 66, 104, 30, 16, 8, 2.5, 4.5)], extra=f'clip-path="url(#{cid})"'),
        ell(83, 110, 16, 15, "url(#pWhite)", P_OUT, P_OW),
        ell(86, 106, 3.5, 3, SPOT), ell(78, 114, 2.5, 2.2, SPOT),
        ell(91, 126, 9.5, 5.5, WHITE, P_OUT, P_OW),
        # front legs stretched out in front, paws towards us
        tube([(32, 108), (30, 126)], 12, WHITE, P_OUT, P_OW),
        tube([(56, 110), (58, 127)], 12, WHITE, P_OUT, P_OW),
        ell(29, 128, 10, 6, WHITE, P_OUT, P_OW),
        ell(59, 129, 10, 6, WHITE, P_OUT, P_OW),
        ell(31, 117, 2, 1.8, SPOT), ell(57, 121, 2.2, 1.8, SPOT),
    ]
    for x in (25, 29, 33):
        body.append(path(P("M", (x, 126), "l", (0, 4)), stroke=P_OUT, sw=1))
    for x in (55, 59, 63):
        body.append(path(P("M", (x, 127), "l", (0, 4)), stroke=P_OUT, sw=1))
    # collar with a little tag
    body += [
        path(P("M", (20, 92), "Q", (44, 108), (68, 92)), stroke=P_OUT, sw=8.5),
        path(P("M", (20, 92), "Q", (44, 108), (68, 92)), stroke=collar, sw=5.5),
        circ(44, 104, 4, "#f4c20d", P_OUT, 1.2),
    ]
    # head
    hx, hy = 44, 68
    ear_l = path(P("M", (hx - 20, hy - 20), "Q", (hx - 36, hy - 14), (hx - 34, hy + 8),
                   "Q", (hx - 32, hy + 18), (hx - 24, hy + 12), "Q", (hx - 20, hy), (hx - 14, hy - 18), "Z"),
                 SPOT if mood != "patch" else WHITE, P_OUT, P_OW)
    if mood == "perky":
        # one ear pricked up, showing its pink inside
        ear_r = (path(P("M", (hx + 12, hy - 21), "Q", (hx + 22, hy - 44), (hx + 37, hy - 36),
                        "Q", (hx + 32, hy - 24), (hx + 22, hy - 15), "Z"), SPOT, P_OUT, P_OW)
                 + path(P("M", (hx + 17, hy - 22), "Q", (hx + 24, hy - 37), (hx + 32, hy - 33),
                          "Q", (hx + 28, hy - 25), (hx + 21, hy - 19), "Z"), "#f0a0a8"))
    else:
        ear_r = path(P("M", (hx + 20, hy - 20), "Q", (hx + 36, hy - 14), (hx + 34, hy + 8),
                       "Q", (hx + 32, hy + 18), (hx + 24, hy + 12), "Q", (hx + 20, hy), (hx + 14, hy - 18), "Z"),
                     SPOT, P_OUT, P_OW)
    head = [
        ell(hx, hy, 27, 25, "url(#pWhite)", P_OUT, P_OW),
        clip(hid, [ell(hx, hy, 27, 25, "#000")]),
        group([
            ell(hx - 14, hy - 16, 4, 3.4, SPOT), ell(hx + 11, hy - 19, 3, 2.6, SPOT),
            ell(hx + 20, hy + 4, 3.2, 2.8, SPOT), ell(hx - 21, hy + 6, 2.6, 2.2, SPOT),
            ell(hx + 2, hy - 22, 2.4, 2, SPOT),
        ], extra=f'clip-path="url(#{hid})"'),
    ]
    if mood == "patch":
        head.append(ell(hx + 9, hy - 2, 9.5, 9, SPOT))
    # muzzle
    head += [ell(hx, hy + 11, 12, 9, "#ffffff")]
    for dx, dy in ((-6, 10), (-8, 13), (6, 10), (8, 13)):
        head.append(circ(hx + dx, hy + dy, 0.8, "#8a8a96"))
    # eyes
    if mood == "sleepy":
        head += [
            path(P("M", (hx - 14, hy - 2), "Q", (hx - 9, hy + 3), (hx - 4, hy - 2)), stroke=P_OUT, sw=2),
            path(P("M", (hx + 4, hy - 2), "Q", (hx + 9, hy + 3), (hx + 14, hy - 2)), stroke=P_OUT, sw=2),
        ]
    else:
        side = mood == "patch"      # this one glances sideways
        for ex in (hx - 9, hx + 9):
            if side:
                head.append(ell(ex, hy - 2, 5.2, 6.2, "#ffffff", P_OUT, 1))
                head.append(ell(ex + 2, hy - 1.5, 3.4, 4.4, "#2a1a12"))
                head.append(circ(ex + 3, hy - 3.4, 1.3, "#ffffff"))
            else:
                head.append(ell(ex, hy - 2, 5, 6, "#2a1a12"))
                head.append(circ(ex + 1.6, hy - 4.3, 1.7, "#ffffff"))
                head.append(circ(ex - 1.6, hy + 0.3, 0.8, "#ffffff"))
    # nose and mouth
    head.append(ell(hx, hy + 6, 5.5, 4, "#1a1a1e"))
    head.append(ell(hx - 1.6, hy + 4.8, 1.8, 1, "#6d6d78"))
    if mood in ("tongue", "perky"):
        head.append(path(P("M", (hx - 4, hy + 14), "Q", (hx - 4, hy + 24), (hx, hy + 23),
                           "Q", (hx + 4, hy + 24), (hx + 4, hy + 14), "Z"), "#ef6f7d", P_OUT, 1.3))
        head.append(path(P("M", (hx, hy + 15), "L", (hx, hy + 20)), stroke="#c9485a", sw=1))
    head.append(path(P("M", (hx, hy + 10), "L", (hx, hy + 13), "M", (hx - 7, hy + 12),
                       "Q", (hx - 3, hy + 17), (hx, hy + 13), "Q", (hx + 3, hy + 17), (hx + 7, hy + 12)),
                     stroke=P_OUT, sw=1.5))
    # pink cheeks for the sleepy one
    if mood == "sleepy":
        head.append(ell(hx - 16, hy + 8, 4.5, 2.8, "#f6a3a3", extra='opacity="0.8"'))
        head.append(ell(hx + 16, hy + 8, 4.5, 2.8, "#f6a3a3", extra='opacity="0.8"'))
    out = "".join(body) + group([ear_l, ear_r] + head, f"rotate({fmt(tilt)} {hx} {hy + 26})")
    return out


def puppies():
    looks = [
        ("#e23b3b", "tongue", -8, 11),
        ("#2f7fe0", "sleepy", 6, 23),
        ("#2fae4f", "patch", -3, 37),
        ("#f28a1a", "perky", 7, 41),
    ]
    parts = []
    for i, (collar, mood, tilt, seed) in enumerate(looks):
        parts.append(group([puppy(i, collar, mood, tilt, seed)], f"translate({i * 70} 0)"))
    return "".join(parts)


# ---------------------------------------------------------------- dwarfs

D_OUT = "#2a1c12"
SKIN = "#f4c7a1"
D_OW = 1.7


def pickaxe(grip, tail_end):
    """Handle from the hand over the shoulder; the iron head at the back."""
    gx, gy = grip
    tx, ty = tail_end
    dx, dy = tx - gx, ty - gy
    n = (dx * dx + dy * dy) ** 0.5
    px, py = -dy / n, dx / n          # across the handle
    a = (tx + px * 15, ty + py * 15)
    b = (tx - px * 13, ty - py * 13)
    bend = (tx + dx / n * 7, ty + dy / n * 7)
    return (tube([grip, tail_end], 4.5, "#a8703a", D_OUT, 1.2)
            + path(P("M", a, "Q", bend, b), stroke=D_OUT, sw=7.5)
            + path(P("M", a, "Q", bend, b), stroke="#b9c1cc", sw=4.8)
            + path(P("M", a, "Q", bend, b), stroke="#e9eef4", sw=1.2))


def lantern(x, y):
    """Hangs from a hand at (x, y)."""
    return "".join([
        path(P("M", (x - 4, y + 6), "Q", (x, y - 3), (x + 4, y + 6)), stroke=D_OUT, sw=1.6),
        path(P("M", (x - 7, y + 8), "L", (x + 7, y + 8), "L", (x + 5, y + 5), "L", (x - 5, y + 5), "Z"),
             "#3b3b46", D_OUT, 1.2),
        path(P("M", (x - 6, y + 8), "L", (x + 6, y + 8), "L", (x + 6, y + 22), "L", (x - 6, y + 22), "Z"),
             "#ffd84a", D_OUT, 1.4),
        ell(x, y + 15, 3.2, 4.5, "#fff6c0"),
        path(P("M", (x, y + 8), "L", (x, y + 22)), stroke="#3b3b46", sw=1.2),
        path(P("M", (x - 8, y + 22), "L", (x + 8, y + 22), "L", (x + 8, y + 25), "L", (x - 8, y + 25), "Z"),
             "#3b3b46", D_OUT, 1.2),
    ])


def dwarf(hat, tunic, beard, pants, stride, carries_lantern):
    """One dwarf marching to the right; feet on y = 150."""
    out = []
    f_front = 36 + 11 * stride
    f_back = 36 - 11 * stride
    # far arm: holding the lantern out front, or swinging behind
    if carries_lantern:
        out.append(tube([(40, 80), (52, 94), (64, 92)], 7.5, tunic, D_OUT, D_OW))
        far_hand = (66, 92)
    else:
        out.append(tube([(32, 80), (22, 94), (18, 104)], 7.5, tunic, D_OUT, D_OW))
        far_hand = (17, 106)
    out.append(circ(far_hand[0], far_hand[1], 4.2, SKIN, D_OUT, 1.3))
    # legs and boots (back leg first)
    for fx, shade in ((f_back, 0.8), (f_front, 1.0)):
        out.append(tube([(36 + (fx - 36) * 0.2, 118), (fx, 142)], 9, pants, D_OUT, D_OW))
        out.append(path(P("M", (fx - 7, 148), "Q", (fx - 7, 138), (fx + 1, 139),
                          "Q", (fx + 12, 140), (fx + 13, 148), "Z"), "#4a2e1c", D_OUT, D_OW))
    # tunic with a belt
    out.append(path(P("M", (24, 76), "L", (48, 76), "Q", (56, 100), (58, 122),
                      "Q", (36, 128), (14, 122), "Q", (16, 98), (24, 76), "Z"), tunic, D_OUT, D_OW))
    out.append(path(P("M", (18, 106), "Q", (36, 111), (54, 106)), stroke=D_OUT, sw=7.5))
    out.append(path(P("M", (18, 106), "Q", (36, 111), (54, 106)), stroke="#5a3a22", sw=5))
    out.append(path(P("M", (45, 105), "l", (6, -0.6), "l", (0.6, 6), "l", (-6, 0.6), "Z"),
                    "#f2c230", D_OUT, 1))
    # the pickaxe rests on the shoulder behind the head
    grip = (52, 99)
    out.append(pickaxe(grip, (-6, 30)))
    # head
    out += [
        circ(38, 60, 14, SKIN, D_OUT, D_OW),
        circ(29, 61, 3.5, SKIN, D_OUT, 1.2),
    ]
    # beard: a fluffy wedge from the cheeks down onto the chest
    out.append(path(P("M", (28, 62), "Q", (24, 80), (30, 90), "Q", (34, 100), (42, 104),
                      "Q", (46, 96), (50, 98), "Q", (54, 86), (52, 74), "Q", (56, 68), (50, 64),
                      "Q", (40, 70), (28, 62), "Z"), beard, D_OUT, D_OW))
    out.append(path(P("M", (36, 82), "q", (3, 6), (1, 12)), stroke=D_OUT, sw=0.9, extra='opacity="0.5"'))
    out.append(path(P("M", (44, 80), "q", (2, 6), (1, 12)), stroke=D_OUT, sw=0.9, extra='opacity="0.5"'))
    # moustache, nose, eye, brow, rosy cheek
    out += [
        path(P("M", (40, 68), "Q", (46, 64), (52, 67), "Q", (56, 72), (50, 72), "Q", (45, 71), (40, 68), "Z"),
             beard, D_OUT, 1.2),
        circ(42, 63, 3.2, "#f4a08a"),
        circ(51, 62, 5.2, "#ec9282", D_OUT, 1.3),
        circ(49.5, 60.5, 1.4, "#ffd5cb"),
        ell(45, 56, 1.9, 2.4, "#1d140e"),
        path(P("M", (40, 51), "Q", (45, 48), (50, 52)), stroke=beard, sw=3.2),
        path(P("M", (40, 51), "Q", (45, 48), (50, 52)), stroke=D_OUT, sw=0.8, extra='opacity="0.6"'),
    ]
    # hood: a dome over the head whose long tip flops down behind
    out.append(path(P("M", (22, 62), "C", (16, 40), (30, 24), (44, 28), "C", (52, 31), (56, 42), (54, 51),
                      "Q", (40, 45), (22, 62), "Z"), hat, D_OUT, D_OW))
    out.append(path(P("M", (30, 30), "Q", (14, 22), (2, 46), "Q", (12, 40), (22, 46), "Z"), hat, D_OUT, D_OW))
    out.append(circ(3, 47, 3.5, "#ffffff", D_OUT, 1.2))
    out.append(path(P("M", (22, 61), "Q", (40, 45), (54, 51)), stroke=D_OUT, sw=D_OW))
    # near arm over the tunic, hand on the pickaxe
    out.append(tube([(32, 82), (38, 99), (50, 100)], 7.5, tunic, D_OUT, D_OW))
    out.append(circ(grip[0], grip[1], 4.4, SKIN, D_OUT, 1.3))
    if carries_lantern:
        out.append(lantern(far_hand[0] + 1, far_hand[1] + 2))
    return "".join(out)


DWARFS = [
    # hat, tunic, beard, trousers, stride, lantern?
    ("#d8342c", "#3f7ad6", "#f6f4ee", "#5b4636", 1.0, True),
    ("#2e6fd0", "#e2a21c", "#d7d7dc", "#4a4a5a", -1.0, False),
    ("#2f9a45", "#c8412f", "#f6f4ee", "#5b4636", 1.0, True),
    ("#f2b705", "#2f9a75", "#e6924a", "#4a4a5a", -1.0, False),
    ("#8a4fc0", "#e4762a", "#f6f4ee", "#5b4636", 1.0, True),
    ("#ee7a1f", "#5a5fc8", "#9a6a42", "#4a4a5a", -1.0, False),
    ("#1aa3a3", "#b03a7a", "#e9e6dc", "#5b4636", 1.0, True),
]


def dwarfs():
    # the leader (rightmost) is drawn first: each follower's hat and lantern
    # then stay in front of the pickaxe of the dwarf ahead of him
    parts = []
    for i in reversed(range(len(DWARFS))):
        parts.append(group([dwarf(*DWARFS[i])], f"translate({i * 60} 0)"))
    return "".join(parts)
