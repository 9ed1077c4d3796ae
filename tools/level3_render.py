"""Rendering helpers for the Level III pictures: SVG to PIL, JPEG and GIF writing."""

import io
import os
import string
import subprocess

from PIL import Image

HERE = os.path.dirname(os.path.abspath(__file__))
SVG_DIR = os.path.join(HERE, "svg", "level3")

# The page colour the decorations stand on (Qt's button face); JPEG has no transparency.
PAGE = (239, 239, 239)


def svg_text(name, **params):
    """Read an SVG source; ${name} placeholders are filled from params."""
    with open(os.path.join(SVG_DIR, name), encoding="utf-8") as f:
        text = f.read()
    return string.Template(text).substitute(params) if params else text


def render_svg(text, size):
    """Render SVG text to an RGBA image of exactly `size` pixels."""
    w, h = size
    png = subprocess.run(
        ["rsvg-convert", "--width", str(w), "--height", str(h),
         "--format", "png"],
        input=text.encode("utf-8"), stdout=subprocess.PIPE, check=True,
    ).stdout
    with Image.open(io.BytesIO(png)) as im:
        im = im.convert("RGBA")
    if im.size != (w, h):
        raise ValueError("rendered %s, wanted %s" % (im.size, size))
    return im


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
