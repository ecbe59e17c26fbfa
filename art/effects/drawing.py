"""SVG pieces for effects. Every picture is drawn about its centre, 100 units from there to its top edge."""

import math
from typing import NamedTuple

import numpy as np
from PIL import Image, ImageFilter

from common import render_svg, steady_text


class Heat(NamedTuple):
    """An effect's colours from its edge to its heart."""
    rim: str
    body: str
    hot: str
    core: str = "#FFFFFF"


def polar(radius, degrees):
    """Clockwise from straight up."""
    return radius * math.sin(math.radians(degrees)), -radius * math.cos(math.radians(degrees))


def _xy(point):
    return f"{steady_text(point[0], 1)},{steady_text(point[1], 1)}"


def placed(body, x=0, y=0, scale=1, turn=0):
    return (f'<g transform="translate({steady_text(x, 1)} {steady_text(y, 1)}) rotate({steady_text(turn, 1)}) '
            f'scale({steady_text(scale, 3)})">{body}</g>')


def filled(body, colour):
    return f'<g fill="{colour}" color="{colour}">{body}</g>'


def path(outline):
    return f'<path d="{outline}"/>'


def disc(radius, x=0, y=0):
    return f'<circle cx="{steady_text(x, 1)}" cy="{steady_text(y, 1)}" r="{steady_text(radius, 1)}"/>'


def ring(radius, width):
    return f'<circle r="{radius}" fill="none" stroke="currentColor" stroke-width="{width}"/>'


def stroke(points, width):
    return (f'<polyline points="{" ".join(map(_xy, points))}" fill="none" stroke="currentColor" '
            f'stroke-width="{width}" stroke-linecap="round" stroke-linejoin="round"/>')


def star(lengths, waist, turn=0):
    """One spike per length, joined by hollow curves that are drawn in toward `waist`."""
    step = 360 / len(lengths)
    outline = f"M{_xy(polar(lengths[0], turn))}"
    for index, length in enumerate([*lengths[1:], lengths[0]], 1):
        outline += f"Q{_xy(polar(waist, turn + (index - 0.5) * step))} {_xy(polar(length, turn + index * step))}"
    return path(outline + "Z")


def petal(start, end, width):
    """A drop that points straight up, from `start` to `end` away from the centre."""
    belly = start + (end - start) * 0.6
    return path(f"M0,{-start}Q{width},{-belly} 0,{-end}Q{-width},{-belly} 0,{-start}Z")


def around(count, body, turn=0):
    """Copies about the centre, uneven in size so that they do not look stamped."""
    return "".join(placed(body, scale=1 - 0.16 * (index * 0.618 % 1), turn=turn + index * 360 / count)
                   for index in range(count))


def cloud(radius, lobes, turn=0):
    return disc(radius * 0.66) + around(lobes, disc(radius * 0.37, 0, -radius * 0.63), turn)


def banded(shape, heat, scales=(1, 0.86, 0.66, 0.44)):
    """The shape inside itself, once for each band of heat."""
    return "".join(filled(placed(shape, scale=scale), colour) for scale, colour in zip(scales, heat))


def billows(balls, heat):
    """Balls of fire (x, y, radius) that merge into one mass, each lit on the side that faces the centre."""
    def layer(size, pull):
        return "".join(disc(radius * size, x * pull, y * pull) for x, y, radius in balls)

    return filled(layer(1, 1), heat.rim) + filled(layer(0.88, 0.95), heat.body) + filled(layer(0.62, 0.84), heat.hot)


def wreath(distance, radii, turn=0):
    """Balls for `billows`, spaced about the centre."""
    return [(*polar(distance, turn + index * 360 / len(radii)), radius) for index, radius in enumerate(radii)]


def halo(radius, colour, opacity=0.6):
    name = f"halo{colour[1:]}{round(opacity * 100)}"
    stops = "".join(f'<stop offset="{t / 8}" stop-color="{colour}" '
                    f'stop-opacity="{steady_text(opacity * (1 - (t / 8) ** 2) ** 2, 3)}"/>' for t in range(9))
    return f'<radialGradient id="{name}">{stops}</radialGradient><circle r="{radius}" fill="url(#{name})"/>'


def render(body, width, height=None):
    height = height or width
    reach = 100 * width / height
    svg = f'<svg xmlns="http://www.w3.org/2000/svg" viewBox="{-reach} -100 {2 * reach} 200">{body}</svg>'
    return _bled(render_svg(svg, width, height))


def flipbook(frames, size):
    """Four frames in reading order on a 2 x 2 grid."""
    sheet = Image.new("RGBA", (2 * size, 2 * size))
    for index, frame in enumerate(frames):
        sheet.paste(render(frame, size), (index % 2 * size, index // 2 * size))
    return sheet


def _bled(image):
    """Gives clear pixels a nearby colour; left black, they would darken the edges when filtered."""
    pixels = np.array(image)
    solid = pixels[..., 3] >= 8
    spread = np.array(Image.fromarray(pixels[..., :3] * solid[..., None]).filter(ImageFilter.MaxFilter(5)))
    spread[~spread.any(axis=2)] = pixels[solid, :3].mean(axis=0)
    pixels[~solid, :3] = spread[~solid]
    return Image.fromarray(pixels, "RGBA")
