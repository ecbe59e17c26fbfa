"""The solids that every model is put together from."""

import itertools

import numpy as np

from .mesh import Mesh, rgb, unit


def triangles(corners, colour):
    points = np.array(corners, float).reshape(-1, 3, 3)
    a, b, c = points.transpose(1, 0, 2)
    points = points[np.linalg.norm(np.cross(b - a, c - a), axis=1) > 1e-10]
    return Mesh(points, np.broadcast_to(rgb(colour), points.shape).copy())


def _fan(ring):
    return [(ring[0], ring[i], ring[i + 1]) for i in range(1, len(ring) - 1)]


def _band(lower, upper):
    count = len(lower)
    pairs = [(i, (i + 1) % count) for i in range(count)]
    return [face for i, j in pairs for face in ((lower[i], lower[j], upper[j]), (lower[i], upper[j], upper[i]))]


def loft(rings, colours, caps=(True, True)):
    """Skins convex rings. `colours` is one colour, or a list with one for each band between two rings."""
    if not isinstance(colours, list):
        colours = [colours] * (len(rings) - 1)
    parts = [triangles(_band(lower, upper), colour) for lower, upper, colour in zip(rings, rings[1:], colours)]
    if caps[0]:
        parts.append(triangles(_fan(rings[0][::-1]), colours[0]))
    if caps[1]:
        parts.append(triangles(_fan(rings[-1]), colours[-1]))
    return sum(parts[1:], parts[0])


def circle(sides, radius=1, y=0, phase=0.5):
    """A level ring; with the default phase an even-sided one has a flat side toward the viewer."""
    angles = (np.arange(sides) + phase) * 2 * np.pi / sides
    return np.stack([np.sin(angles) * radius, np.full(sides, float(y)), np.cos(angles) * radius], axis=1)


def lathe(profile, sides, colour=None, caps=(False, True), twist=0):
    """Turns (radius, y[, colour]) points about y. A point's colour holds until the next one that names a colour."""
    colours = []
    for point in profile[:-1]:
        colour = point[2] if len(point) > 2 else colour
        colours.append(colour)
    rings = [circle(sides, point[0], point[1], 0.5 - twist * i) for i, point in enumerate(profile)]
    return loft(rings, colours, caps)


def tube(profile, sides, colour=None, caps=(True, True)):
    """A lathe about z: (radius, z[, colour]) points."""
    return lathe(profile, sides, colour, caps).turned(pitch=90)


def cone(radius, height, sides, colour):
    return lathe([(radius, 0), (0, height)], sides, colour)


def ball(radius, colour, sides=8, bands=5, twist=0.5):
    angles = np.linspace(0, np.pi, bands + 1)
    return lathe([(radius * np.sin(a), -radius * np.cos(a)) for a in angles], sides, colour, twist=twist)


def dome(radius, height, colour, sides=8, bands=3, twist=0):
    angles = np.linspace(0, np.pi / 2, bands + 1)
    return lathe([(radius * np.cos(a), height * np.sin(a)) for a in angles], sides, colour, twist=twist)


def lump(radius, colour):
    """The roundest thing that twenty triangles can be."""
    waist = [(radius * 0.894, radius * y) for y in (-0.447, 0.447)]
    return lathe([(0, -radius), *waist, (0, radius)], 5, colour, twist=0.5)


def crystal(radius, height, colour, sides=4):
    return lathe([(radius * 0.65, 0), (radius, height * 0.68), (0, height)], sides, colour)


def box(width, height, depth, colour, taper=1):
    """Stands on y = 0; `taper` scales the top."""
    base = np.sign(circle(4)) * (width / 2, 0, depth / 2)
    return loft([base, base * taper + (0, height, 0)], colour)


def pillow(width, height, back, front, colour, bevel=0.25):
    """A box along z with every edge cut off; `bevel` is a share of its smaller side."""
    cut = min(width, height) * bevel

    def section(inset, z):
        x, y, corner = width / 2 - inset, height / 2 - inset, cut - inset * 0.5
        half = [(x, corner - y), (x, y - corner), (x - corner, y), (corner - x, y)]
        return np.array([(u, v, z) for u, v in half + [(-u, -v) for u, v in half]])

    end = cut * 0.6
    return loft([section(end, back), section(0, back + end), section(0, front - end), section(end, front)], colour)


def plate(outline, thickness, colour):
    """A convex (x, y) outline given a thickness along z."""
    ring = _anticlockwise(outline)
    return loft([ring - (0, 0, thickness / 2), ring + (0, 0, thickness / 2)], colour)


def decal(outline, colour):
    """A flat convex (x, y) outline that faces -z, toward the player."""
    return triangles(_fan(_anticlockwise(outline)[::-1]), colour)


def _anticlockwise(outline):
    ring = np.array([(x, y, 0) for x, y in outline], float)
    return ring if np.cross(ring, np.roll(ring, -1, axis=0))[:, 2].sum() > 0 else ring[::-1]


def oval(width, height, sides=8):
    return [(x * width / 2, z * height / 2) for x, _, z in circle(sides)]


def arch(width, height, steps=6):
    """The outline of a doorway that stands on y = 0."""
    radius = width / 2
    curve = [(radius * np.cos(a), height - radius + radius * np.sin(a)) for a in np.linspace(0, np.pi, steps + 1)]
    return [(radius, 0), *curve, (-radius, 0)]


def limb(path, radii, sides, colours, caps=(False, True)):
    """Sweeps a ring along a path, for trunks, horns and legs."""
    path = np.array(path, float)
    headings = unit(np.gradient(path, axis=0))
    across = np.eye(3)[np.argmin(np.abs(headings[0]))]
    rings = []
    for point, heading, radius in zip(path, headings, radii):
        across = unit(across - heading * (across @ heading))
        rings.append(point + circle(sides, radius) @ np.array([across, heading, np.cross(across, heading)]))
    return loft(rings, colours, caps)


def sheet(grid, colour):
    """Skins a grid[row][column] of points whose rows advance along z and columns along x."""
    cells = itertools.product(range(len(grid) - 1), range(len(grid[0]) - 1))
    quads = [(grid[r][c], grid[r + 1][c], grid[r + 1][c + 1], grid[r][c + 1]) for r, c in cells]
    return triangles([face for quad in quads for face in _fan(quad)], colour)
