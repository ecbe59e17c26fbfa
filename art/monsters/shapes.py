"""Pixel masks to build monsters from. They combine with |, & and ~.

Units are pixels: x runs right from the monster's centre line, y up from the ground.
"""

import math

import numpy as np

WIDTH, HEIGHT, GROUND = 112, 96, 8
X, Y = np.meshgrid(np.arange(WIDTH) - WIDTH / 2 + 0.5, np.arange(HEIGHT) - GROUND + 0.5)


def _turned(x, y, degrees):
    cos, sin = math.cos(math.radians(degrees)), math.sin(math.radians(degrees))
    return (X - x) * cos + (Y - y) * sin, (Y - y) * cos - (X - x) * sin


def oval(x, y, half_width, half_height=None, tilt=0, square=2.0):
    """An ellipse, tilted anticlockwise; a larger `square` fills out its corners."""
    u, v = _turned(x, y, tilt)
    return np.abs(u / half_width) ** square + np.abs(v / (half_height or half_width)) ** square <= 1


def block(x, y, half_width, half_height, tilt=0):
    """A box with worn corners."""
    return oval(x, y, half_width, half_height, tilt, square=5)


def box(left, bottom, right, top):
    return (X > left) & (X < right) & (Y > bottom) & (Y < top)


def poly(*points):
    inside = np.zeros(X.shape, bool)
    for (x0, y0), (x1, y1) in zip(points, points[1:] + points[:1]):
        if y0 != y1:
            inside ^= ((y0 > Y) != (y1 > Y)) & (X < x0 + (Y - y0) * (x1 - x0) / (y1 - y0) + 1e-6)
    return inside


def _smoothed(points):
    for _ in range(3):
        cuts = [a + (b - a) * t for a, b in zip(points, points[1:]) for t in (0.25, 0.75)]
        points = [points[0], *cuts, points[-1]]
    return np.array(points)


def limb(root_radius, tip_radius, *points):
    """A tapering tube that curves past its middle points."""
    path = _smoothed([np.array(point, float) for point in points])
    along = np.concatenate([[0], np.cumsum(np.hypot(*np.diff(path, axis=0).T))])
    mask = np.zeros(X.shape, bool)
    for t in np.linspace(0, 1, int(along[-1] * 3) + 2):
        x, y = (np.interp(t * along[-1], along, path[:, axis]) for axis in (0, 1))
        mask |= np.hypot(X - x, Y - y) <= root_radius + (tip_radius - root_radius) * t
    return mask


def line(*points):
    """A one-pixel line through the pixels whose lower left corners are given."""
    mask = np.zeros(X.shape, bool)
    for (x0, y0), (x1, y1) in zip(points, points[1:]):
        for t in np.linspace(0, 1, max(abs(x1 - x0), abs(y1 - y0)) + 1):
            x, y = math.floor(x0 + (x1 - x0) * t + 0.5), math.floor(y0 + (y1 - y0) * t + 0.5)
            mask[y + GROUND, x + WIDTH // 2] = True
    return mask


def dots(*points):
    return union(line(point, point) for point in points)


def shaggy(x, y, half_width, half_height, tufts, length=2.5):
    """An oval of fur whose tufts hang away from its parting."""
    u, v = np.abs(X - x) / half_width, (Y - y) / half_height
    phase = (np.arctan2(u, v) / math.pi * tufts) % 1
    return np.hypot(u, v) <= 1 + (phase - 0.4) * length / min(half_width, half_height)


def both(mask):
    """The mask and its mirror image."""
    return mask | mask[:, ::-1]


def union(masks):
    return np.logical_or.reduce(list(masks))


def moved(array, right, up):
    return np.roll(array, (up, right), (0, 1))


def neighbours(array):
    return [moved(array, right, up) for right, up in ((1, 0), (-1, 0), (0, 1), (0, -1))]


def rim(mask):
    """The pixels just outside a mask."""
    return union(neighbours(mask)) & ~mask
