"""Rendering helpers for the Level III pictures: the shared ones, reading this level's SVGs."""

from level_render import flatten, render_svg, save_gif_palette, save_jpeg, svg_source  # noqa: F401


def svg_text(name, **params):
    """Read an SVG source of Level III; ${name} placeholders are filled from params."""
    return svg_source("level3", name, **params)
