"""Rendering helpers shared by the level pictures: SVG sources to PIL images, PNG, GIF and JPEG
writing that gives the same bytes on every run."""

import io
import os
import string
import subprocess

from PIL import Image

HERE = os.path.dirname(os.path.abspath(__file__))

# Edges of GIF frames are blended onto the window colour, since a GIF has
# no partial transparency.  Qt's button face is about (239, 239, 239).
MATTE = (236, 236, 236)

# The page colour the decorations stand on (Qt's button face); JPEG has no transparency.
PAGE = (239, 239, 239)


def svg_source(folder, name, **params):
    """Read an SVG source from tools/svg/<folder>; ${name} placeholders are filled from params."""
    with open(os.path.join(HERE, "svg", folder, name), encoding="utf-8") as f:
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


def save_png(im, path):
    # Saved by PIL without metadata, so reruns give the same bytes.
    im.save(path, format="PNG", optimize=True)


def _gif_frame(rgba, matte=MATTE, cut=110):
    """RGBA -> (RGB on matte, mask of transparent pixels)."""
    bg = Image.new("RGBA", rgba.size, matte + (255,))
    flat = Image.alpha_composite(bg, rgba).convert("RGB")
    clear = rgba.getchannel("A").point(lambda a: 255 if a < cut else 0)
    return flat, clear


def save_gif(frames, path, durations, matte=MATTE):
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
