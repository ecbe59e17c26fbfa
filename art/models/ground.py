"""The ground of a road segment: tiles, and aprons that carry the verge out past the edge of the view."""

from dataclasses import replace

import numpy as np

from .kit.mesh import Node
from .kit.shapes import sheet

TILE = 5.12
SEGMENT = 3 * TILE
OUTER_COLUMN = 2 * TILE
STRIPS_PER_TILE = 4

# Distance from the outer column's centre, height, and how far that height rolls along the road. The first line is
# tucked under the tiles. Hills stay below 3, which the crest hides where segments are recycled.
APRON_PROFILE = [(2, -0.06, 0), (5, 0.1, 0.1), (11, 1.3, 0.55), (22, 2.3, -0.6), (70, 2.4, 0)]
APRON_STRIPS = 6


def _textured(grid):
    mesh = sheet(grid, "#FFFFFF")
    return replace(mesh, uvs=mesh.points[..., ::2] * (1 / TILE, -1 / TILE) + 0.5)


def _tile(name, material):
    depths = np.linspace(-TILE / 2, TILE / 2, STRIPS_PER_TILE + 1)
    return Node(name, _textured([[(-TILE / 2, 0, z), (TILE / 2, 0, z)] for z in depths]), material)


def road_tile():
    return _tile("RoadTile", "MeadowRoad")


def verge_tile():
    return _tile("VergeTile", "MeadowVerge")


def apron(side):
    """`side` is "Left" or "Right". One segment long, with its origin on the outer column in the middle row."""
    sign = -1 if side == "Left" else 1
    grid = [[(x * sign, y + roll * np.sin(2 * np.pi * z / SEGMENT + sign), z) for x, y, roll in APRON_PROFILE[::sign]]
            for z in np.linspace(-SEGMENT / 2, SEGMENT / 2, APRON_STRIPS + 1)]
    return Node(f"Apron{side}", _textured(grid), "MeadowVerge")
