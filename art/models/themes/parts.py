"""Pieces that more than one theme builds with."""

import numpy as np

from ..kit.mesh import join
from ..kit.shapes import arch, ball, box, circle, cone, decal, dome, lathe, limb, loft, plate, triangles


def trunk(radius, height, colour):
    return lathe([(radius * 1.35, 0), (radius * 0.7, height)], 5, colour, (False, False)).grounded()


def bough(radius, height, colour, sides=8):
    """One tier of a fir: a cone with a jagged hem and a hollow underside."""
    hem = circle(sides, radius)
    hem[::2] = hem[::2] * 0.86 + (0, height * 0.13, 0)
    return loft([circle(sides, 0, height * 0.2), hem, circle(sides, 0, height)], colour)


def tuft(height, count, root, tip, spread=0.6):
    """Blades of grass, two triangles each."""
    blade = triangles([(-0.13, 0, 0.08), (0, 1, spread), (0.13, 0, 0.08)], root).two_sided()
    return join(blade.scaled(height * (1 - 0.3 * (i % 2))).turned(yaw=20 + 360 * i / count)
                for i in range(count)).faded(root, tip)


def pebble(radius, colour, seed=0):
    stone = lathe([(radius, 0), (radius * 0.68, radius * 0.66)], 5, colour, twist=0.5)
    return stone.roughened(np.array([0.14, 0, 0.14]) * radius, seed)


def boulder(radius, colour, seed=0):
    return dome(radius, radius, colour, 7, 3, 0.5).roughened(radius * 0.1, seed).mottled().at(y=-radius * 0.12)


def horn(length, radius, colour, curl=0.45):
    """Sets out along +x and curls up."""
    path = np.array([(0, 0, 0), (curl * 0.8, 0.22, 0), (curl * 1.1, 0.6, 0), (curl * 0.85, 1, 0)]) * length
    return limb(path, np.array([1, 0.85, 0.55, 0]) * radius, 6, colour)


def glare(width, colour):
    """The right one of a pair of angry eyes."""
    return decal([(-0.5, -0.05), (-0.25, -0.3), (0.25, -0.3), (0.52, 0), (0.5, 0.38)], colour).scaled(width)


def fangs(width, length, count, colour):
    """Teeth that hang from an arch of the given width, whose crown is the origin."""
    radius = width / 2
    places = np.linspace(-0.75, 0.75, count)
    return join(cone(length * 0.3, length * (0.7 + abs(x) * 0.6), 4, colour).turned(roll=180).at(
        x * radius, radius * (np.sqrt(1 - x * x) - 1) + length * 0.18) for x in places)


def doorway(width, height, depth, frame, inner, outer):
    """(frame, light) of an arch whose front is at z = 0."""
    solid = plate(arch(width * 1.3, height + width * 0.16), depth, frame).at(z=depth / 2)
    return solid, decal(arch(width, height), inner).faded(inner, outer).at(z=-0.06)


def windows(places, frame, light):
    """(frames, panes) for a list of (wall radius, height, yaw)."""
    solid, glow = doorway(0.95, 1.7, 0.6, frame, "#FFF6C8", light)
    return tuple(join(mesh.at(0, y, -radius - 0.12).turned(yaw=yaw) for radius, y, yaw in places)
                 for mesh in (solid.at(y=-0.1), glow))


def merlons(radius, y, count, colour):
    return box(radius * 3.4 / count, 0.9, 0.6, colour).at(0, y, radius - 0.4).around(count)


def pennant(y, colour):
    flag = plate([(0, 1.3), (2.4, 1.75), (0, 2.5)], 0.1, colour)
    return join([box(0.16, 2.6, 0.16, "#6B4A34"), flag, ball(0.25, "#FFD34F", 5, 3).at(y=2.7)]).at(y=y)


def flame(height, outer="#FF5A2A", inner="#FFE36B"):
    path = np.array([(0, 0, 0), (0.02, 0.22, 0), (-0.04, 0.52, 0), (0.1, 1, 0)]) * height
    return limb(path, np.array([0.16, 0.3, 0.2, 0]) * height, 6, outer).faded(inner, outer)


def gem(height, low, high):
    return lathe([(0, -height / 2), (height * 0.3, 0), (0, height / 2)], 5, low).faded(low, high).mottled(0.14)
