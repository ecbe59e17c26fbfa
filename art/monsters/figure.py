"""A monster under construction: parts are laid down back to front, shaded, then outlined."""

import numpy as np
from PIL import Image

from common import steady
from palette import BASE, BONE, DEEP, GOLD, INK, LIGHT, MAW, PINK, SHADE, SHINE, WHITE, ramp, rgb
from shapes import GROUND, HEIGHT, WIDTH, moved, neighbours, rim, union

_SUN = np.array([-0.46, 0.62, 0.64])
_TONE_THRESHOLDS = (-0.2, 0.3, 0.85)
_SHINE_THRESHOLD = 0.982
_STAMP_COLOURS = {"k": INK, "w": WHITE, "b": BONE, "p": PINK, "m": MAW, "g": GOLD}


def _sunlight(mask):
    """How squarely each pixel faces the sun, were the mask blown up like a balloon."""
    pressure = np.zeros(mask.shape)
    for _ in range(260):
        pressure = (sum(neighbours(pressure)) + 1) / 4 * mask
    slope_y, slope_x = np.gradient(np.sqrt(pressure) * 1.8)
    return (_SUN[2] - slope_x * _SUN[0] - slope_y * _SUN[1]) / np.sqrt(slope_x**2 + slope_y**2 + 1)


def _without_specks(tones, mask):
    alone = mask & ~union((tone == tones) & inside for tone, inside in zip(neighbours(tones), neighbours(mask)))
    return np.where(alone, np.clip(tones, SHADE, BASE), tones)


class Figure:
    def __init__(self):
        self._filled = np.zeros((HEIGHT, WIDTH), bool)
        self._ramps = np.zeros((HEIGHT, WIDTH, 5, 3))
        self._tones = np.full((HEIGHT, WIDTH), BASE)
        self._inked = np.zeros((HEIGHT, WIDTH), bool)

    def part(self, mask, colour, gloss=False, seam=True):
        """Adds a rounded part and returns its mask. With `seam` it is lined off from, and shades, what lies behind."""
        light = _sunlight(mask)
        tones = _without_specks(np.digitize(light, _TONE_THRESHOLDS), mask)
        if gloss:
            tones[light > _SHINE_THRESHOLD] = SHINE
        if seam:
            self._line_off(mask)
        self._put(mask, ramp(colour))
        self._tones[mask] = tones[mask]
        return mask

    def flat(self, mask, colour, seam=False):
        """Adds something unshaded, such as a flame or a hollow, and returns its mask."""
        if seam:
            self._line_off(mask)
        self._put(mask, rgb(colour))
        return mask

    def dye(self, mask, colour):
        """Recolours what is there and keeps its shading: spots, stripes, a belly."""
        self._ramps[mask & self._filled] = ramp(colour)

    def crease(self, mask, steps=1):
        """Darkens what is there; negative steps lighten it."""
        self._tones[mask] = np.clip(self._tones[mask] - steps, DEEP, max(LIGHT, BASE - steps))

    def stamp(self, x, y, rows, **colours):
        """Centres a pixel map on x, its bottom row at y. Letters name colours; a dot leaves the pixel alone."""
        rows = rows.split()
        self._stamp(x - len(rows[0]) // 2, y, rows, colours)

    def pair(self, gap, y, rows, x=0, **colours):
        """Stamps a map `gap` to the right of x and its mirror image to the left.

        R is a glint on the right copy only and L on the left only, so that both eyes catch the same sun.
        """
        right = rows.replace("R", "w").replace("L", "k").split()
        left = [row[::-1] for row in rows.replace("L", "w").replace("R", "k").split()]
        self._stamp(x + gap, y, right, colours)
        self._stamp(x - gap - len(left[0]), y, left, colours)

    def image(self):
        """The outlined sprite, cropped to its pixels."""
        colours = np.take_along_axis(self._ramps, self._tones[..., None, None], 2)[:, :, 0]
        deep = self._ramps[:, :, DEEP] * self._filled[..., None]
        colours[self._inked] = (deep * 0.42 + rgb(INK) * 0.58)[self._inked]
        outline = rim(self._filled)
        beside = sum(neighbours(deep))[outline] / sum(neighbours(self._filled * 1))[outline, None]
        colours[outline] = beside * 0.14 + rgb(INK) * 0.78
        pixels = np.dstack([colours, self._filled | outline])
        image = Image.fromarray(steady(pixels[::-1] * 255).astype(np.uint8), "RGBA")
        return image.crop(image.getbbox())

    def _put(self, mask, tones):
        self._ramps[mask] = tones
        self._filled |= mask
        self._inked &= ~mask

    def _line_off(self, mask):
        self._inked |= rim(mask) & self._filled
        shadow = moved(mask, 0, -2) & self._filled
        self._tones[shadow] = np.minimum(self._tones[shadow], SHADE)

    def _stamp(self, left, bottom, rows, colours):
        colours = _STAMP_COLOURS | colours
        letters = np.full((HEIGHT, WIDTH), ".")
        column = left + WIDTH // 2
        for up, row in enumerate(reversed(rows)):
            letters[bottom + GROUND + up, column:column + len(row)] = list(row)
        for letter in set("".join(rows)) - {"."}:
            self.flat(letters == letter, colours[letter])
