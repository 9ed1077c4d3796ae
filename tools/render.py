"""Rendering helpers shared by every picture of the program.

Everything is drawn as SVG text, rasterised by rsvg-convert and post-processed
with PIL.  Nothing here depends on the clock or on unseeded randomness, so the
output files come out byte-identical on every run.

Each picture is drawn twice: at its own size and, for screens with two device
pixels to a pixel, at twice the size under Qt's "name@2x.ext".  `set_scale`
switches between the two; sizes and view boxes are always given at 1x.
"""

import io
import math
import os
import string
import subprocess

from PIL import Image, ImageOps

RSVG = "rsvg-convert"
HERE = os.path.dirname(os.path.abspath(__file__))

# Device pixels per picture pixel of the pass being drawn (1 or 2).
SCALE = 1

# Edges of level GIF frames are blended onto the window colour, since a GIF
# has no partial transparency.  Qt's button face is about (239, 239, 239).
MATTE = (236, 236, 236)

# The page colour the decorations stand on (Qt's button face); JPEG has no transparency.
PAGE = (239, 239, 239)


def set_scale(scale):
    global SCALE
    SCALE = scale


def scaled_name(name):
    """File name of a picture in the current pass: "a.png" or "a@2x.png"."""
    if SCALE == 1:
        return name
    stem, ext = os.path.splitext(name)
    return f"{stem}@{SCALE}x{ext}"


# --------------------------------------------------------------------------
# SVG -> PIL


def svg_doc(body, width, height, view=None, defs=""):
    """Wrap SVG elements into a document of width x height pixels."""
    if view is None:
        view = (0, 0, width, height)
    vb = " ".join(fmt(v) for v in view)
    return (
        '<svg xmlns="http://www.w3.org/2000/svg" '
        'xmlns:xlink="http://www.w3.org/1999/xlink" '
        f'width="{width}" height="{height}" viewBox="{vb}" '
        'preserveAspectRatio="none">'
        f"<defs>{defs}</defs>{body}</svg>"
    )


def render(svg_text, zoom=None):
    """Rasterise an SVG document at the pass's scale (or `zoom`); returns an RGBA image."""
    zoom = SCALE if zoom is None else zoom
    extra = [] if zoom == 1 else [f"--zoom={zoom}"]
    png = subprocess.run(
        [RSVG, "--format=png"] + extra,
        input=svg_text.encode("utf-8"),
        stdout=subprocess.PIPE,
        check=True,
    ).stdout
    return Image.open(io.BytesIO(png)).convert("RGBA")


def fmt(v):
    """Short, stable number formatting for SVG attributes."""
    if isinstance(v, int):
        return str(v)
    s = f"{v:.2f}".rstrip("0").rstrip(".")
    return "0" if s in ("-0", "") else s


def pts(points):
    return " ".join(f"{fmt(x)},{fmt(y)}" for x, y in points)


# --------------------------------------------------------------------------
# Small geometry helpers shared by the character rigs


def lerp(a, b, t):
    return a + (b - a) * t


def lerp_pt(p, q, t):
    return (lerp(p[0], q[0], t), lerp(p[1], q[1], t))


def rot(p, deg, c=(0.0, 0.0)):
    a = math.radians(deg)
    x, y = p[0] - c[0], p[1] - c[1]
    return (c[0] + x * math.cos(a) - y * math.sin(a),
            c[1] + x * math.sin(a) + y * math.cos(a))


def ik_knee(hip, foot, l1, l2, bend):
    """Two-bone IK: where the knee/elbow goes so that hip->knee is l1 and
    knee->foot is l2.  bend=+1/-1 picks the side the joint bulges to."""
    dx, dy = foot[0] - hip[0], foot[1] - hip[1]
    d = math.hypot(dx, dy)
    d = max(min(d, l1 + l2 - 1e-3), abs(l1 - l2) + 1e-3)
    a = (l1 * l1 - l2 * l2 + d * d) / (2 * d)
    h = math.sqrt(max(l1 * l1 - a * a, 0.0))
    ux, uy = dx / d, dy / d
    mx, my = hip[0] + ux * a, hip[1] + uy * a
    return (mx - uy * h * bend, my + ux * h * bend)


def smooth(t):
    """Ease in/out so keyframe blends don't look mechanical."""
    return t * t * (3 - 2 * t)


# --------------------------------------------------------------------------
# Outlined "tube" limbs: a fat dark stroke under a thinner coloured one
# gives a cartoon limb with an outline in two elements.


def tube(points, width, fill, outline, ow, extra=""):
    d = "M" + " L".join(f"{fmt(x)},{fmt(y)}" for x, y in points)
    return (
        f'<path d="{d}" fill="none" stroke="{outline}" '
        f'stroke-width="{fmt(width + 2 * ow)}" stroke-linecap="round" '
        f'stroke-linejoin="round"/>'
        f'<path d="{d}" fill="none" stroke="{fill}" stroke-width="{fmt(width)}" '
        f'stroke-linecap="round" stroke-linejoin="round" {extra}/>'
    )


# --------------------------------------------------------------------------
# Output writers


def save_png(img, path):
    # PIL writes no time chunk, so the file only depends on the pixels.
    img.save(path, format="PNG", optimize=True)


def binarise(frame, backdrop):
    """Hard-edge a soft RGBA frame for GIF: edge pixels are blended with the
    colour the picture will be shown on, then alpha is cut at 50 %.
    Returns (rgb image, opaque mask)."""
    bg = Image.new("RGBA", frame.size, backdrop + (255,))
    rgb = Image.alpha_composite(bg, frame).convert("RGB")
    mask = frame.getchannel("A").point(lambda a: 255 if a >= 128 else 0)
    return rgb, mask


def _palette_frames(frames, backdrop, ncolors):
    """Quantise all frames against one shared palette; the last palette
    index (ncolors) is the transparent one."""
    pairs = [binarise(f, backdrop) for f in frames]
    w, h = frames[0].size
    # One tall strip holding only the opaque pixels' colours (transparent
    # ones copy the backdrop, which is harmless: it rarely wins a slot).
    strip = Image.new("RGB", (w, h * len(frames)), backdrop)
    for i, (rgb, mask) in enumerate(pairs):
        strip.paste(rgb, (0, i * h), mask)
    q = strip.quantize(colors=ncolors, method=Image.Quantize.MEDIANCUT,
                       dither=Image.Dither.NONE)
    pal = q.getpalette()[: 3 * ncolors]
    pal += [0, 0, 0] * (ncolors - len(pal) // 3)
    tidx = ncolors
    pal += [backdrop[0], backdrop[1], backdrop[2]]
    pal += [0, 0, 0] * (256 - len(pal) // 3)
    out = []
    for i, (rgb, mask) in enumerate(pairs):
        p = q.crop((0, i * h, w, (i + 1) * h))
        p.paste(tidx, (0, 0, w, h), ImageOps.invert(mask))
        p.putpalette(pal)
        out.append(p)
    return out, tidx


def save_gif(frames, path, durations, backdrop, loop=True):
    """Write an animated (or, with one frame, still) GIF with a single
    transparent palette index and no partial transparency."""
    pframes, tidx = _palette_frames(frames, backdrop, 255)
    kw = dict(transparency=tidx, background=tidx, disposal=2, optimize=False)
    if len(pframes) > 1:
        kw.update(save_all=True, append_images=pframes[1:], duration=list(durations))
        if loop:
            kw["loop"] = 0      # 0 = for ever
    pframes[0].save(path, format="GIF", **kw)


def save_icon(img, path, keys=(), ncolors=16, backdrop=(236, 236, 236)):
    """Small palette PNG: ncolors-1 colours plus one transparent index.
    `keys` are colours that must survive even if only a few pixels use them
    (median cut alone would drop a tiny tear or a blush)."""
    rgb, mask = binarise(img, backdrop)
    keys = [tuple(int(k[i:i + 2], 16) for i in (1, 3, 5)) for k in keys]
    spare = ncolors - 1 - len(keys)
    strip = Image.new("RGB", img.size, backdrop)
    strip.paste(rgb, (0, 0), mask)
    q = strip.quantize(colors=spare, method=Image.Quantize.MEDIANCUT,
                       dither=Image.Dither.NONE)
    pal = q.getpalette()[: 3 * spare]
    pal += [0, 0, 0] * (spare - len(pal) // 3)
    for k in keys:
        pal += list(k)
    pal_img = Image.new("P", (1, 1))
    pal_img.putpalette(pal + [0, 0, 0] * (256 - len(pal) // 3))
    p = rgb.quantize(palette=pal_img, dither=Image.Dither.NONE)
    tidx = ncolors - 1
    p.paste(tidx, (0, 0) + img.size, ImageOps.invert(mask))
    p.putpalette(pal + list(backdrop))
    p.save(path, format="PNG", transparency=tidx, bits=4, optimize=True)


# --------------------------------------------------------------------------
# Fitting a drawing exactly into a box


def alpha_bbox(img):
    return img.getchannel("A").point(lambda a: 255 if a >= 128 else 0).getbbox()


def fit_render(body, size, box, defs="", iters=6):
    """Render `body` (in its own units) so that its hard-edged bounding box is
    exactly `box` = (x0, y0, x1, y1) (inclusive pixels) in a canvas of `size`.
    The viewBox is nudged a few times until the measured box matches."""
    w, h = size
    # Measure the drawing's extent once at high resolution.
    big = render(svg_doc(body, 2000, 2000, (-500, -500, 1000, 1000), defs), 1)
    bb = alpha_bbox(big)
    # bb is in the 2000px canvas for a (-500..500) view: 2 px per unit.
    ux0, uy0 = bb[0] / 2 - 500, bb[1] / 2 - 500
    ux1, uy1 = bb[2] / 2 - 500, bb[3] / 2 - 500
    bx0, by0, bx1, by1 = box
    # target: units [ux0,ux1] -> pixels [bx0, bx1+1]
    off = [0.0, 0.0, 0.0, 0.0]  # pixel corrections for l, t, r, b
    img = None
    for _ in range(iters):
        l, t = bx0 + off[0], by0 + off[1]
        r, b = bx1 + 1 + off[2], by1 + 1 + off[3]
        sx = (ux1 - ux0) / (r - l)
        sy = (uy1 - uy0) / (b - t)
        view = (ux0 - l * sx, uy0 - t * sy, w * sx, h * sy)
        img = render(svg_doc(body, w, h, view, defs), 1)
        got = alpha_bbox(img)
        err = (got[0] - bx0, got[1] - by0, got[2] - 1 - bx1, got[3] - 1 - by1)
        if err == (0, 0, 0, 0):
            break
        off = [off[0] - 0.5 * err[0], off[1] - 0.5 * err[1],
               off[2] - 0.5 * err[2], off[3] - 0.5 * err[3]]
    if SCALE != 1:
        # The fit is found at 1x; the larger pass draws that same view.
        img = render(svg_doc(body, w, h, view, defs))
    return img, view


# --------------------------------------------------------------------------
# Text as outlines, so the picture never depends on the installed font setup


def text_path(font_path, text, size, x, y, anchor="middle"):
    """SVG path data for `text` set in the given font; (x, y) is the
    baseline point, anchored left/middle/right."""
    from fontTools.pens.svgPathPen import SVGPathPen
    from fontTools.pens.transformPen import TransformPen
    from fontTools.ttLib import TTFont

    font = TTFont(font_path)
    upem = font["head"].unitsPerEm
    cmap = font.getBestCmap()
    gs = font.getGlyphSet()
    hmtx = font["hmtx"]
    k = size / upem
    names = [cmap[ord(ch)] for ch in text]
    advance = sum(hmtx[n][0] for n in names) * k
    if anchor == "middle":
        x -= advance / 2
    elif anchor == "right":
        x -= advance
    pen = SVGPathPen(gs, ntos=lambda v: fmt(float(v)))
    cx = x
    for n in names:
        tp = TransformPen(pen, (k, 0, 0, -k, cx, y))
        gs[n].draw(tp)
        cx += hmtx[n][0] * k
    return pen.getCommands(), advance


def units_bbox(body, defs=""):
    """Extent of a drawing in its own units (measured, so strokes count)."""
    big = render(svg_doc(body, 2000, 2000, (-500, -500, 1000, 1000), defs), 1)
    bb = alpha_bbox(big)
    return (bb[0] / 2 - 500, bb[1] / 2 - 500, bb[2] / 2 - 500, bb[3] / 2 - 500)


def fit_uniform(body, size, margin=1, defs="", align="center"):
    """Scale a drawing evenly to fill `size` less a margin, centred
    (or standing on the bottom edge with align="bottom")."""
    w, h = size
    x0, y0, x1, y1 = units_bbox(body, defs)
    s = max((x1 - x0) / (w - 2 * margin), (y1 - y0) / (h - 2 * margin))
    vw, vh = w * s, h * s
    vx = (x0 + x1) / 2 - vw / 2
    if align == "bottom":
        vy = y1 + margin * s - vh
    else:
        vy = (y0 + y1) / 2 - vh / 2
    return render(svg_doc(body, w, h, (vx, vy, vw, vh), defs))


# --------------------------------------------------------------------------
# SVG sources kept as files under tools/svg/<folder>


def svg_source(folder, name, **params):
    """Read an SVG source from tools/svg/<folder>; ${name} placeholders are filled from params."""
    with open(os.path.join(HERE, "svg", folder, name), encoding="utf-8") as f:
        text = f.read()
    return string.Template(text).substitute(params) if params else text


def render_svg(text, size):
    """Render SVG text to an RGBA image of exactly `size` pixels."""
    w, h = size[0] * SCALE, size[1] * SCALE
    png = subprocess.run(
        [RSVG, "--width", str(w), "--height", str(h),
         "--format", "png"],
        input=text.encode("utf-8"), stdout=subprocess.PIPE, check=True,
    ).stdout
    with Image.open(io.BytesIO(png)) as im:
        im = im.convert("RGBA")
    if im.size != (w, h):
        raise ValueError("rendered %s, wanted %s" % (im.size, (w, h)))
    return im


def _gif_frame(rgba, matte=MATTE, cut=110):
    """RGBA -> (RGB on matte, mask of transparent pixels)."""
    bg = Image.new("RGBA", rgba.size, matte + (255,))
    flat = Image.alpha_composite(bg, rgba).convert("RGB")
    clear = rgba.getchannel("A").point(lambda a: 255 if a < cut else 0)
    return flat, clear


def save_gif_matte(frames, path, durations, matte=MATTE):
    """Save RGBA frames as a looping GIF with one transparent index.

    The frames are quantised together (index 255 = transparent), so a
    colour does not shift from frame to frame.
    """
    flats, masks = zip(*(_gif_frame(f, matte) for f in frames))
    w, h = flats[0].size
    strip = Image.new("RGB", (w, h * len(flats)))
    for i, f in enumerate(flats):
        strip.paste(f, (0, i * h))
    pal_im = strip.quantize(colors=255, method=Image.Quantize.MEDIANCUT,
                            dither=Image.Dither.NONE)
    palette = pal_im.getpalette()[:255 * 3]
    palette += [0, 0, 0] * (256 - len(palette) // 3)
    out = []
    for i, (f, m) in enumerate(zip(flats, masks)):
        p = pal_im.crop((0, i * h, w, (i + 1) * h))
        p.paste(255, mask=m)
        p.putpalette(palette)
        p.info["transparency"] = 255
        out.append(p)
    out[0].save(path, format="GIF", save_all=True, append_images=out[1:],
                duration=list(durations), loop=0, transparency=255,
                disposal=2, optimize=False)


def flatten(rgba, background=PAGE):
    bg = Image.new("RGBA", rgba.size, background + (255,))
    return Image.alpha_composite(bg, rgba).convert("RGB")


def save_jpeg(im, path):
    # Baseline JPEG without EXIF or JFIF timestamps: reruns give the same bytes.
    im.convert("RGB").save(path, format="JPEG", quality=92, subsampling=0,
                           optimize=True)


def save_gif_palette(frames, path, palette, durations):
    """Save RGB frames as a looping GIF that uses exactly `palette` (RGB tuples).

    Every pixel goes to the nearest palette colour, without dithering, so the
    frames share one small palette and a colour never shifts between frames.
    """
    flat = [c for rgb in palette for c in rgb]
    flat += flat[:3] * (256 - len(palette))
    pal_im = Image.new("P", (1, 1))
    pal_im.putpalette(flat)
    out = []
    for f in frames:
        p = f.convert("RGB").quantize(palette=pal_im, dither=Image.Dither.NONE)
        # Only the palette's own entries, so the file says 16 colours, not 256.
        p.putpalette([c for rgb in palette for c in rgb])
        out.append(p)
    out[0].save(path, format="GIF", save_all=True, append_images=out[1:],
                duration=list(durations), loop=0, disposal=1, optimize=False)
