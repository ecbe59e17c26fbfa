"""The stars and the moon, on a dome around the viewer. They are drawn additively, so black is clear."""

import random

import numpy as np

from .kit.mesh import Mesh, Node, join, rgb

RADIUS = 100
STAR_COUNT = 210
TWINKLER_EVERY = 14
STAR_COLOURS = ("#FFFFFF", "#FFF0C0", "#C8DCFF")
# Degrees. The camera turns 30 either way, and the tallest screen sees 39 up.
WIDEST_YAW = 58
ELEVATIONS = (5, 42)
MOON_YAW, MOON_ELEVATION, MOON_SIZE = -12.5, 13.5, 2.3


def _place(flat, yaw, elevation):
    """Hangs a shape, measured in degrees, on the dome."""
    return flat.scaled(np.radians(RADIUS)).at(z=RADIUS).turned(-elevation, yaw)


def _fan(radii, centre, rim):
    angles = np.linspace(0, 2 * np.pi, len(radii), endpoint=False)
    outline = np.stack([np.sin(angles), np.cos(angles), 0 * angles], axis=1) * np.array(radii)[:, None]
    points = np.stack([0 * outline, outline, np.roll(outline, -1, axis=0)], axis=1)
    return Mesh(points, np.broadcast_to([rgb(centre), rgb(rim), rgb(rim)], points.shape))


def _crescent(steps=14, hollow=0.42):
    angles = np.linspace(0, np.pi, steps + 1)
    outer = np.stack([-np.sin(angles), np.cos(angles), 0 * angles], axis=1)
    inner = outer * (hollow, 1, 1)
    points = np.concatenate([np.stack([outer[:-1], inner[1:], outer[1:]], axis=1)[:-1],
                             np.stack([outer[:-1], inner[:-1], inner[1:]], axis=1)[1:]])
    return Mesh(points, np.zeros_like(points)).painted("#DCA808").turned(roll=28)


def _stars():
    dice = random.Random(7)
    for index in range(STAR_COUNT):
        yaw, elevation = dice.uniform(-WIDEST_YAW, WIDEST_YAW), dice.uniform(*ELEVATIONS)
        size = dice.uniform(0.6, 1)
        colour = rgb(dice.choice(STAR_COLOURS)) * np.interp(elevation, (ELEVATIONS[0], 16), (0.3, 1))
        if np.hypot(yaw - MOON_YAW, elevation - MOON_ELEVATION) < MOON_SIZE * 1.6:
            continue
        if index % TWINKLER_EVERY == 0:
            shape = _fan([0.7, 0.17] * 4, colour, colour * 0.6)
        else:
            shape = _fan([0.2] * 4, colour * size, colour * 0.25)
        yield _place(shape.scaled(size), yaw, elevation)


def night_sky():
    moon = (_fan([2.6] * 16, "#30343C", "#000000") + _crescent()).scaled(MOON_SIZE)
    return Node("NightSky", children=[Node("Stars", join(_stars()), "Stars"),
                                      Node("Moon", _place(moon, MOON_YAW, MOON_ELEVATION), "Moon")])
