"""The little smiling and sad faces (32 and 16 pixel icons)."""

from render import svg_doc, render
from flow_shapes import circ, ell, path, P

# Flat colours: with only 16 palette slots a gradient would eat them all
# and leave nothing for the edges, the cheeks or the tear.
YELLOW = "#ffd42a"
SHINE = "#fff09a"


def face(mood, size):
    """Drawn on a 32-unit grid; the 16 px version gets bolder lines so it
    doesn't turn to mush when halved."""
    small = size <= 16
    ow = 2.2 if small else 1.5
    lw = 2.6 if small else 1.9
    out = [circ(16, 16, 15.5 - ow / 2, YELLOW, "#6a4300", ow)]
    if not small:
        out.append(ell(11, 8, 5, 3, SHINE, extra='transform="rotate(-30 11 8)"'))
    ery = 3.4 if small else 2.9
    erx = 2.2 if small else 1.9
    out += [ell(11.5, 12.5, erx, ery, "#3a2400"), ell(20.5, 12.5, erx, ery, "#3a2400")]
    if not small:
        out += [circ(12.5, 11.5, 0.9, "#ffffff"), circ(21.5, 11.5, 0.9, "#ffffff")]
    if mood == "smile":
        if not small:
            out += [ell(7.5, 18.5, 2.2, 1.5, "#ff9a6a"), ell(24.5, 18.5, 2.2, 1.5, "#ff9a6a")]
        out.append(path(P("M", (9, 19.5), "Q", (16, 27), (23, 19.5)), stroke="#3a2400", sw=lw))
    else:
        out.append(path(P("M", (10, 24), "Q", (16, 18), (22, 24)), stroke="#3a2400", sw=lw))
        if not small:
            # and a tear
            out.append(path(P("M", (21.5, 15.5), "Q", (18.6, 20), (21.5, 22),
                              "Q", (24.4, 20), (21.5, 15.5), "Z"), "#4aa8ff"))
    return render(svg_doc("".join(out), size, size, (0, 0, 32, 32)))


# colours that must keep their own palette slot
KEYS = {"smile": ("#6a4300", "#3a2400", YELLOW, SHINE, "#ff9a6a", "#ffffff"),
        "sad": ("#6a4300", "#3a2400", YELLOW, SHINE, "#4aa8ff", "#ffffff")}
