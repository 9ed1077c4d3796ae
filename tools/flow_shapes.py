"""Tiny SVG element builders shared by the flow-picture rigs."""

from render import fmt, pts


def ell(cx, cy, rx, ry, fill, stroke=None, sw=0, extra=""):
    s = f' stroke="{stroke}" stroke-width="{fmt(sw)}"' if stroke else ""
    return (f'<ellipse cx="{fmt(cx)}" cy="{fmt(cy)}" rx="{fmt(rx)}" '
            f'ry="{fmt(ry)}" fill="{fill}"{s} {extra}/>')


def circ(cx, cy, r, fill, stroke=None, sw=0, extra=""):
    return ell(cx, cy, r, r, fill, stroke, sw, extra)


def path(d, fill="none", stroke=None, sw=0, extra=""):
    s = (f' stroke="{stroke}" stroke-width="{fmt(sw)}" stroke-linecap="round" '
         f'stroke-linejoin="round"') if stroke else ""
    return f'<path d="{d}" fill="{fill}"{s} {extra}/>'


def poly(points, fill, stroke=None, sw=0, extra=""):
    s = (f' stroke="{stroke}" stroke-width="{fmt(sw)}" '
         f'stroke-linejoin="round"') if stroke else ""
    return f'<polygon points="{pts(points)}" fill="{fill}"{s} {extra}/>'


def group(items, transform=None, extra=""):
    t = f' transform="{transform}"' if transform else ""
    return f"<g{t} {extra}>" + "".join(items) + "</g>"


def clip(cid, items):
    return f'<clipPath id="{cid}">' + "".join(items) + "</clipPath>"


def radial(gid, stops, cx=0.4, cy=0.35, r=0.75):
    s = "".join(f'<stop offset="{fmt(o)}" stop-color="{c}"/>' for o, c in stops)
    return (f'<radialGradient id="{gid}" cx="{fmt(cx)}" cy="{fmt(cy)}" '
            f'r="{fmt(r)}">{s}</radialGradient>')


def linear(gid, stops, x1=0, y1=0, x2=0, y2=1, units=""):
    s = "".join(f'<stop offset="{fmt(o)}" stop-color="{c}"/>' for o, c in stops)
    u = f' gradientUnits="{units}"' if units else ""
    return (f'<linearGradient id="{gid}" x1="{fmt(x1)}" y1="{fmt(y1)}" '
            f'x2="{fmt(x2)}" y2="{fmt(y2)}"{u}>{s}</linearGradient>')


def P(*coords):
    """Format a path from a mix of command letters and (x, y) tuples."""
    out = []
    for c in coords:
        if isinstance(c, str):
            out.append(c)
        else:
            out.append(f"{fmt(c[0])},{fmt(c[1])}")
    return " ".join(out)
