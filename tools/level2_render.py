"""Rendering helpers for the Level II pictures."""

import os
import string

from level1_render import render_svg, save_gif, save_png  # noqa: F401

HERE = os.path.dirname(os.path.abspath(__file__))
SVG_DIR = os.path.join(HERE, "svg", "level2")


def svg_text(name, **params):
    """Read an SVG source of Level II; ${name} placeholders are filled from params."""
    with open(os.path.join(SVG_DIR, name), encoding="utf-8") as f:
        text = f.read()
    return string.Template(text).substitute(params) if params else text
