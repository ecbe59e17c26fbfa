"""The list of sprites to bake, filled by the modules that draw them."""

from dataclasses import dataclass, field
from functools import partial
from typing import Callable

ROOT = "V4/UI4_"
ICON = ROOT + "Icon_"
ORNAMENT = ROOT + "Ornament_"
SKIN = "V4/Skin/UI4_"
FEATURE = "V4/Feature/UI4_"
KIT = "Kit/"
TUTORIAL = "Tutorial/"


@dataclass
class Sprite:
    path: str  # Below Sprites/UI, without extension.
    size: tuple
    draw: Callable
    margin: float | None  # Fitted drawings keep this share of each side clear; None means pixel coordinates.
    settings: dict = field(default_factory=dict)  # Its entry in sprites.json.


SPRITES = []


def illustration(path, size=(144, 144), margin=0.015, **arguments):
    """Registers a drawing made around the origin, about 120 units across. It is scaled and centred to fit."""
    def register(draw):
        SPRITES.append(Sprite(path, size, partial(draw, **arguments), margin))
        return draw
    return register


def plate(path, size, border=None, settings=None, **arguments):
    """Registers draw(drawing, width, height), made in pixels from the top left.

    `border` is one nine-slice width or (left, bottom, right, top).
    """
    entry = dict(settings or {})
    if border is not None:
        entry["border"] = list(border) if isinstance(border, tuple) else [border] * 4

    def register(draw):
        SPRITES.append(Sprite(path, size, lambda d: draw(d, *size, **arguments), None, entry))
        return draw
    return register
