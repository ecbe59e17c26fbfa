"""Outlined pictures of the guns, drawn from the models so that the two always match."""

import functools

import numpy as np

from . import guns
from .kit.mesh import rgb
from .kit.raster import framed, lit

WIDTH, HEIGHT = 288, 176
SUPERSAMPLING = 3
INK = "#40251A"
OUTLINE = 5
CREASE_DEPTH = 0.016


def _grown(mask, radius):
    """`mask` spread by a disc. The picture's margin is wider than the radius, so nothing wraps round."""
    spread = [mask]
    for step in range(1, radius + 1):
        spread.append(spread[-1] | np.roll(mask, step, axis=1) | np.roll(mask, -step, axis=1))
    rows = [np.roll(spread[int((radius**2 - dy**2) ** 0.5)], dy, axis=0) for dy in range(-radius, radius + 1)]
    return np.any(rows, axis=0)


def _creases(canvas):
    """Pixels where one part stands clear in front of another."""
    depth = np.where(canvas.covered, canvas.depth, 0)
    jumps = [np.abs(depth - np.roll(depth, 1, axis)) > CREASE_DEPTH for axis in (0, 1)]
    return _grown(jumps[0] | jumps[1], 2)


def icon(mesh):
    posed = mesh.turned(yaw=116).turned(pitch=-17).turned(roll=7)
    shaded = lit(posed, (-0.15, 0.8, -0.7), shadow="#A494B4", light=(1.1, 1.09, 1.05))
    canvas = framed(shaded, WIDTH * SUPERSAMPLING, HEIGHT * SUPERSAMPLING, (OUTLINE + 3) * SUPERSAMPLING)
    creases = _creases(canvas)
    canvas.colour[creases] = canvas.colour[creases] * 0.25 + rgb(INK) * 0.75
    canvas.colour[~canvas.covered] = rgb(INK)
    return canvas.image(_grown(canvas.covered, OUTLINE * SUPERSAMPLING), SUPERSAMPLING)


@functools.cache
def gun_icon(kind, grade):
    """The icon of a gun, drawn from its mesh without the outline that the model carries. Drawn once in a process,
    so that a bake and its contact sheet share the drawing."""
    mesh, _ = guns.bare_gun(kind, grade)
    return icon(mesh)
