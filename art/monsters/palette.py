"""Shared colours, and the ramp that turns one colour into its tones."""

import colorsys
from functools import cache

import numpy as np
from PIL import ImageColor

INK = "#2A1830"
WHITE = "#FFFFFF"
BONE = "#FBF0D5"
GOLD = "#FFC83A"
STEEL = "#B4C4DC"
WOOD = "#A9683C"
PINK = "#FF93A8"
RUBY = "#EE3F56"
MAW = "#7A2140"

DEEP, SHADE, BASE, LIGHT, SHINE = range(5)

_SHADOW_HUE, _SUN_HUE = 255 / 360, 55 / 360
_COOL_SHADOW, _WARM_SHADOW = np.array([0.45, 0.48, 0.92]), np.array([0.92, 0.48, 0.42])


def rgb(colour):
    return np.array(ImageColor.getrgb(colour)) / 255


def _toward(hue, target, step):
    gap = (target - hue + 0.5) % 1 - 0.5
    return (hue + np.clip(gap, -step, step)) % 1


@cache
def ramp(colour):
    """Five tones from DEEP to SHINE: shadows lean toward violet, lights toward yellow."""
    hue, saturation, value = colorsys.rgb_to_hsv(*rgb(colour))
    shadow = _WARM_SHADOW if hue < 0.2 else _COOL_SHADOW
    fade = 0.11 + 0.07 * saturation

    def darker(steps):
        tone = colorsys.hsv_to_rgb(
            _toward(hue, _SHADOW_HUE, 0.028 * steps), min(1, saturation + 0.07 * steps), value * (1 - fade * steps))
        # Pale colours have little hue to shift, so they take the shadow's own.
        tint = steps * (0.03 + 0.13 * (1 - saturation) ** 2)
        return np.array(tone) * (1 - tint) + shadow * value * tint

    def lighter(steps):
        return np.array(colorsys.hsv_to_rgb(
            _toward(hue, _SUN_HUE, 0.022 * steps), saturation * (1 - 0.24 * steps), min(1, value + 0.13 * steps)))

    return np.array([darker(2.1), darker(1), rgb(colour), lighter(1), lighter(3)])
