"""A depth-buffered rasteriser, for icons and for judging models without starting the game."""

from dataclasses import replace

import numpy as np
from PIL import Image

from common import steady

from .mesh import mix, rgb, unit

NEAR = 0.05


def lit(mesh, toward_sun=(-0.4, 0.8, -0.5), shadow="#A9A5CC", light="#FFFCF2"):
    """Bakes matte face shading with a tinted shadow side into the colours."""
    facing = np.clip(mesh.normals @ unit(toward_sun) * 0.7 + 0.45, 0, 1)
    return replace(mesh, colours=mesh.colours * mix(shadow, light, facing[:, None, None]))


class Canvas:
    """Looks along +z from the origin; `focal` is in pixels."""

    def __init__(self, width, height, focal):
        self.size = np.array([width, height])
        self.focal = focal
        self.colour = np.zeros((height, width, 3))
        self.depth = np.full((height, width), np.inf)

    @property
    def covered(self):
        return np.isfinite(self.depth)

    def draw(self, mesh, texture=None):
        faces_camera = np.einsum("ij,ij->i", mesh.normals, mesh.points[:, 0]) < 0
        mesh = mesh.select(faces_camera & (mesh.points[..., 2].min(axis=1) > NEAR))
        nearness = 1 / mesh.points[..., 2]
        screen = mesh.points[..., :2] * nearness[..., None] * (self.focal, -self.focal) + self.size / 2
        lows = np.clip(np.floor(screen.min(axis=1)), 0, self.size).astype(int)
        highs = np.clip(np.ceil(screen.max(axis=1)), 0, self.size).astype(int)
        for face in np.flatnonzero((highs > lows).all(axis=1)):
            window, inside, weights = self._claim(screen[face], nearness[face], lows[face], highs[face])
            colour = weights @ mesh.colours[face]
            if texture is not None:
                u, v = (weights @ mesh.uvs[face] * len(texture)).astype(int).T % len(texture)
                colour = colour * texture[v, u]
            self.colour[window][inside] = colour

    def _claim(self, corners, nearness, low, high):
        """Takes the pixels where a triangle is nearest and returns their perspective-correct corner weights."""
        window = np.s_[low[1]:high[1], low[0]:high[0]]
        y, x = np.ogrid[window]
        x, y = x + 0.5, y + 0.5
        edges = [(corners[i], corners[j]) for i, j in ((1, 2), (2, 0), (0, 1))]
        areas = np.stack([(b[0] - a[0]) * (y - a[1]) - (b[1] - a[1]) * (x - a[0]) for a, b in edges], axis=-1)
        with np.errstate(divide="ignore", invalid="ignore"):
            weights = areas / areas.sum(axis=-1, keepdims=True) * nearness
            depth = 1 / weights.sum(axis=-1)
        inside = (weights >= -1e-9).all(axis=-1) & (depth < self.depth[window])
        self.depth[window][inside] = depth[inside]
        return window, inside, weights[inside] * depth[inside, None]

    def fill_sky(self, top, horizon):
        height = np.clip(1 - np.linspace(0, 1.8, self.size[1]), 0, 1)[:, None, None] ** 0.8
        self.colour = np.where(self.covered[..., None], self.colour, mix(horizon, top, height))

    def add_fog(self, colour, start, end, strength):
        amount = np.clip((self.depth - start) / (end - start), 0, 1)[..., None] * strength
        self.colour += (rgb(colour) - self.colour) * amount

    def image(self, alpha, shrink):
        pixels = np.dstack([self.colour, np.broadcast_to(alpha, self.depth.shape)])
        return Image.fromarray(steady(np.clip(pixels, 0, 1) * 255).astype(np.uint8)).reduce(shrink)


def framed(mesh, width, height, margin):
    """A canvas on which `mesh`, seen from far away, just fits inside the margin."""
    low, high = mesh.bounds
    size = high - low
    distance = size.max() * 30
    pixels_per_unit = min((width - 2 * margin) / size[0], (height - 2 * margin) / size[1])
    canvas = Canvas(width, height, pixels_per_unit * distance)
    canvas.draw(mesh.at(*(-(low + high) / 2 + (0, 0, distance))))
    return canvas
