"""Vertex-coloured triangle soups and the node trees that hold them.

Everything is in game space: x right, y up, z forward. cross(b - a, c - a) points out of a face.
Every operation returns a new mesh, so a part can be placed many times.
"""

from dataclasses import dataclass, field, replace
from typing import Optional

import numpy as np


def rgb(colour):
    """A "#RRGGBB" text or three numbers as an array in 0..1."""
    if isinstance(colour, str):
        return np.array([int(colour[i:i + 2], 16) for i in (1, 3, 5)]) / 255
    return np.asarray(colour, float)


def mix(first, second, amount):
    return rgb(first) + (rgb(second) - rgb(first)) * amount


def unit(vectors):
    vectors = np.asarray(vectors, float)
    return vectors / np.maximum(np.linalg.norm(vectors, axis=-1, keepdims=True), 1e-12)


def euler(pitch=0, yaw=0, roll=0):
    """The game's Euler degrees (about z, then x, then y) as a matrix."""
    angles = np.radians([pitch, yaw, roll])
    (cx, cy, cz), (sx, sy, sz) = np.cos(angles), np.sin(angles)
    about_x = np.array([[1, 0, 0], [0, cx, -sx], [0, sx, cx]])
    about_y = np.array([[cy, 0, sy], [0, 1, 0], [-sy, 0, cy]])
    about_z = np.array([[cz, -sz, 0], [sz, cz, 0], [0, 0, 1]])
    return about_y @ about_x @ about_z


def _noise(points, seed):
    """Three values in -1..1 per point that depend only on where it is, so shared corners stay shared."""
    cells = np.round(points * 2000 + 0.123).astype(np.int64)
    value = (cells @ np.array([73856093, 19349663, 83492791]))[..., None] + np.arange(3) * 7919 + seed * 104729
    for _ in range(3):
        value = ((value ^ (value >> 13)) & 0x7FFFFFFF) * 1274126177
    return ((value >> 16) & 0xFFFF) / 32767.5 - 1


@dataclass(frozen=True)
class Mesh:
    points: np.ndarray  # triangle, corner, xyz
    colours: np.ndarray  # triangle, corner, rgb
    uvs: Optional[np.ndarray] = None

    def __len__(self):
        return len(self.points)

    def __add__(self, other):
        return join([self, other])

    @property
    def normals(self):
        a, b, c = self.points.transpose(1, 0, 2)
        return unit(np.cross(b - a, c - a))

    @property
    def centres(self):
        return self.points.mean(axis=1)

    @property
    def bounds(self):
        return self.points.min(axis=(0, 1)), self.points.max(axis=(0, 1))

    def select(self, faces):
        return Mesh(self.points[faces], self.colours[faces], None if self.uvs is None else self.uvs[faces])

    def flipped(self):
        return self.select(np.s_[:, ::-1])

    def two_sided(self):
        return self + self.flipped()

    def at(self, x=0, y=0, z=0):
        return replace(self, points=self.points + (x, y, z))

    def transformed(self, matrix):
        mesh = replace(self, points=self.points @ matrix.T)
        return mesh.flipped() if np.linalg.det(matrix) < 0 else mesh

    def turned(self, pitch=0, yaw=0, roll=0):
        return self.transformed(euler(pitch, yaw, roll))

    def scaled(self, *factors):
        """One factor for all axes, or one for each."""
        return self.transformed(np.diag(np.broadcast_to(factors, 3).astype(float)))

    def mirrored(self):
        return self.scaled(-1, 1, 1)

    def paired(self):
        """This mesh and its twin on the other side of x = 0."""
        return self + self.mirrored()

    def around(self, count, start=0):
        """Copies spaced evenly about the y axis."""
        return join(self.turned(yaw=start + 360 * i / count) for i in range(count))

    def roughened(self, amount, seed=0):
        return replace(self, points=self.points + _noise(self.points, seed) * amount)

    def painted(self, colour, faces=np.s_[:]):
        colours = self.colours.copy()
        colours[faces] = rgb(colour)
        return replace(self, colours=colours)

    def topped(self, colour, flatness=0.5):
        """Paints the faces that look up, as snow or moss settles."""
        return self.painted(colour, self.normals[:, 1] > flatness)

    def _heights(self):
        low, high = self.bounds
        return (self.points[..., 1:2] - low[1]) / max(high[1] - low[1], 1e-9)

    def faded(self, *stops):
        """Repaints with colours spaced evenly from bottom to top."""
        stops = np.array([rgb(stop) for stop in stops])
        places, heights = np.linspace(0, 1, len(stops)), self._heights()[..., 0]
        return replace(self, colours=np.stack([np.interp(heights, places, stops[:, i]) for i in range(3)], axis=-1))

    def grounded(self, shade="#B4AEC8", shine="#FFFFFF"):
        """Darkens toward the bottom, which stands in for ambient occlusion."""
        return replace(self, colours=np.clip(self.colours * mix(shade, shine, self._heights()), 0, 1))

    def pinched(self, back, front, factor):
        """Narrows about the z axis, from full size at `front` to `factor` at `back` and behind it."""
        scale = np.interp(self.points[..., 2:], (back, front), (factor, 1))
        return replace(self, points=self.points * (scale * (1, 1, 0) + (0, 0, 1)))

    def mottled(self, amount=0.04, seed=0):
        """Varies the brightness a little from face to face."""
        gain = 1 + _noise(self.centres, seed)[:, None, :1] * amount
        return replace(self, colours=np.clip(self.colours * gain, 0, 1))


def join(meshes):
    meshes = list(meshes)
    return Mesh(np.concatenate([mesh.points for mesh in meshes]), np.concatenate([mesh.colours for mesh in meshes]))


@dataclass
class Node:
    """A named point of a model, with or without a mesh. Nodes are never turned or scaled."""

    name: str
    mesh: Optional[Mesh] = None
    material: str = ""
    position: tuple = (0, 0, 0)
    children: list = field(default_factory=list)

    def parts(self):
        """(mesh, material) for this node and all beneath it, in its parent's space."""
        own = [] if self.mesh is None else [(self.mesh, self.material)]
        below = [part for child in self.children for part in child.parts()]
        return [(mesh.at(*self.position), material) for mesh, material in own + below]

    def merged(self):
        return join(mesh for mesh, _ in self.parts())
