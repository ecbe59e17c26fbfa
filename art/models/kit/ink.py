"""Outlines for what is seen from close by, so that it stands off the road as the monsters do."""

import numpy as np

from .mesh import Mesh, unit

INK = "#3A2218"


def _corner_ids(mesh):
    """A number for each corner, the same wherever faces meet."""
    corners = np.round(mesh.points.reshape(-1, 3), 6) + 0.0
    return np.unique(corners, axis=0, return_inverse=True)[1].reshape(-1, 3)


def _piece_ids(corners):
    """A number for each face, the same for all faces that hang together."""
    labels = np.arange(corners.max() + 1)
    while True:
        lowest = labels[corners].min(axis=1)
        if (labels[corners] == lowest[:, None]).all():
            return lowest
        np.minimum.at(labels, corners, lowest[:, None])


def _is_solid(points, smallest):
    extents = np.linalg.svd(points - points.mean(axis=0), compute_uv=False) / np.sqrt(len(points))
    return extents[2] > smallest / 8 and extents[0] > smallest / 2


def _outward(mesh, corners):
    """For each corner, the mean of the normals around it, weighted by the faces' angles there."""
    onward, back = (unit(np.roll(mesh.points, step, axis=1) - mesh.points) for step in (-1, 1))
    angles = np.arccos(np.clip((onward * back).sum(axis=2), -1, 1))
    sums = np.zeros((corners.max() + 1, 3))
    np.add.at(sums, corners, mesh.normals[:, None] * angles[..., None])
    return unit(sums[corners] + 1e-9)


def inked(mesh, width, colour=INK, smallest=0.022):
    """The mesh inside a slightly larger copy that is turned inside out, and so shows only as a rim.

    Decals, and pieces under `smallest` across, go without.
    """
    corners = _corner_ids(mesh)
    pieces = _piece_ids(corners)
    solid = [piece for piece in np.unique(pieces) if _is_solid(mesh.points[pieces == piece].reshape(-1, 3), smallest)]
    hull = Mesh(mesh.points + _outward(mesh, corners) * width, mesh.colours)
    return mesh + hull.select(np.isin(pieces, solid)).flipped().painted(colour)
