"""A painter for ground textures. Coordinates run 0..1 and whatever crosses an edge comes back on the other side."""

import itertools
import random

import numpy as np
from PIL import Image, ImageDraw

from .kit.mesh import rgb

SIZE = 512
SUPERSAMPLING = 2
PIXELS = SIZE * SUPERSAMPLING


def _ink(colour):
    return tuple(int(round(value * 255)) for value in rgb(colour))


class Tile:
    def __init__(self, colour, seed):
        self._picture = Image.new("RGB", (PIXELS, PIXELS), _ink(colour))
        self._draw = ImageDraw.Draw(self._picture)
        self._random = random.Random(seed)

    def between(self, low, high):
        return low + (high - low) * self._random.random()

    def pick(self, choices):
        return choices[int(self.between(0, len(choices)))]

    def spots(self, across, down=None, margin=0, scatter=0.4):
        """Evenly scattered points, keeping `margin` clear of the left and right edges."""
        down = down or across
        for column, row in itertools.product(range(across), range(down)):
            x = (column + 0.25 + 0.5 * (row % 2) + self.between(-scatter, scatter)) / across
            y = (row + 0.5 + self.between(-scatter, scatter)) / down
            if not margin or margin < x < 1 - margin:
                yield x, y

    def polygon(self, points, colour):
        for shift in itertools.product((-1, 0, 1), repeat=2):
            self._draw.polygon([tuple(point) for point in np.floor((np.array(points) + shift) * PIXELS)], _ink(colour))

    def blob(self, x, y, width, height, colour, wobble=0.0, turn=0.0):
        angles = np.linspace(0, 2 * np.pi, 36, endpoint=False)
        reach = 1 + wobble * sum(np.sin(angles * lobes + self.between(0, 6.3)) for lobes in (2, 3, 5)) / 2
        outline = (np.cos(angles) * width + 1j * np.sin(angles) * height) * reach * np.exp(1j * turn)
        self.polygon(np.stack([x + outline.real, y + outline.imag], axis=1), colour)

    def patches(self, across, size, colours, stretch=1.0, margin=0):
        for x, y in self.spots(across, margin=margin):
            radius = size * self.between(0.6, 1.2)
            self.blob(x, y, radius, radius * stretch, self.pick(colours), 0.16)

    def stones(self, across, size, colours, shadow, margin=0):
        for x, y in self.spots(across, margin=margin):
            radius = size * self.between(0.5, 1.2)
            self.blob(x, y + radius * 0.5, radius * 1.1, radius * 1.1, shadow)
            self.blob(x, y, radius, radius, self.pick(colours), 0.1)

    def _wave(self, waves, sway):
        along = np.linspace(0, 1, 129)
        return along, sway * sum(np.sin(along * 2 * np.pi * count + self.between(0, 6.3)) for count in waves) / 2

    def rut(self, x, width, colour):
        """A wandering band down the length of the road."""
        y, left = self._wave((1, 3), width * 0.22)
        _, right = self._wave((2, 3), width * 0.22)
        self.polygon([*zip(x - width / 2 + left, y), *zip((x + width / 2 + right)[::-1], y[::-1])], colour)

    def ripple(self, y, width, colour):
        """A wind ridge across the tile."""
        x, middle = self._wave((1, 2), 0.04)
        _, swell = self._wave((2, 3), width * 0.9)
        self.polygon([*zip(x, y + middle), *zip(x[::-1], (y + middle + width + swell)[::-1])], colour)

    def paving(self, across, down, colours, joints, scatter=0.3):
        """Slabs with rounded corners. `joints` lists (width, colour) from the widest to the narrowest."""
        sites = np.array(list(self.spots(across, down, scatter=scatter)))
        axis = ((np.arange(PIXELS) + 0.5) / PIXELS).astype("f4")
        nearest = np.full((3, PIXELS, PIXELS), 9, "f4")
        owner = np.zeros((PIXELS, PIXELS), int)
        for index, (x, y) in enumerate(sites):
            distance = np.hypot((axis[None] - x + 0.5) % 1 - 0.5, (axis[:, None] - y + 0.5) % 1 - 0.5)
            owner[distance < nearest[0]] = index
            for rank in nearest:
                rank[:], distance = np.minimum(rank, distance), np.maximum(rank, distance)
        rounding = 0.012
        inset = -rounding * np.log(np.exp((nearest[0] - nearest[1:]) / rounding).sum(axis=0))
        pixels = np.array([_ink(self.pick(colours)) for _ in sites], np.uint8)[owner]
        for width, colour in joints:
            pixels[inset < width] = _ink(colour)
        self._picture.paste(Image.fromarray(pixels))

    def kerbs(self, verge, rim):
        """Lets the verge's own colour lap over both sides, so that the road has no straight edge."""
        count = 13
        lobes = [((i + self.between(-0.2, 0.2)) / count, self.between(0.028, 0.06)) for i in range(count)]
        for colour, grow in ((rim, 0.012), (verge, 0)):
            for y, width in lobes:
                self.blob(0, y, width + grow, 0.062 + grow, colour)

    def image(self):
        return self._picture.reduce(SUPERSAMPLING).convert("RGBA")
