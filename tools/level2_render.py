"""Rendering helpers for the Level II pictures: the shared ones, reading this level's SVGs."""

from level_render import render_svg, save_gif, save_png, svg_source  # noqa: F401


def svg_text(name, **params):
    """Read an SVG source of Level II; ${name} placeholders are filled from params."""
    return svg_source("level2", name, **params)
