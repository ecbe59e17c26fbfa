"""Bakes the screen's sprites into assets/Sprites/UI, and leaves contact sheets of them to look at in
build/contact-sheets/, or in `--sheets DIR`."""

import argparse
import io
import json
import subprocess
from collections import defaultdict
from pathlib import Path

import numpy as np
from PIL import Image

from common import SHEETS
from ui import aquarium, badges, cats, effects, feature_icons, icons, menu_icons, ornaments, skins  # noqa: F401
from ui.catalog import SPRITES
from ui.contact_sheet import write_sheets
from ui.drawing import Drawing

OUTPUT = Path(__file__).resolve().parents[2] / "assets/Sprites/UI"
SEARCH_RADIUS = 240
BLEED_PIXELS = 4


def rasterise(svg):
    png = subprocess.run(["rsvg-convert"], input=svg.encode(), stdout=subprocess.PIPE, check=True).stdout
    return Image.open(io.BytesIO(png)).convert("RGBA")


def fitted_view(drawing, margin):
    span = 2 * SEARCH_RADIUS
    probe = rasterise(drawing.svg((-SEARCH_RADIUS, -SEARCH_RADIUS, span, span), (span, span)))
    left, top, right, bottom = (edge - SEARCH_RADIUS for edge in probe.getchannel("A").getbbox())
    width, height = (right - left) / (1 - 2 * margin), (bottom - top) / (1 - 2 * margin)
    return (left + right - width) / 2, (top + bottom - height) / 2, width, height


def bleed(picture):
    """Spreads edge colours into the clear pixels, which filtering would otherwise blend in as black."""
    pixels = np.array(picture)
    known = pixels[..., 3] > 0
    for _ in range(BLEED_PIXELS):
        for axis, step in ((0, 1), (0, -1), (1, 1), (1, -1)):
            reached = np.roll(known, step, axis) & ~known
            pixels[reached, :3] = np.roll(pixels, step, axis)[reached, :3]
            known |= reached
    return Image.fromarray(pixels)


def render(sprite):
    drawing = Drawing()
    sprite.draw(drawing)
    view = (0, 0, *sprite.size) if sprite.margin is None else fitted_view(drawing, sprite.margin)
    return bleed(rasterise(drawing.svg(view, sprite.size)))


def write_settings():
    folders = defaultdict(list)
    for sprite in sorted(SPRITES, key=lambda sprite: sprite.path):
        if sprite.settings:
            path = OUTPUT / sprite.path
            folders[path.parent].append(f'  "{path.name}": {json.dumps(sprite.settings)}')
    for folder, entries in folders.items():
        (folder / "sprites.json").write_text("{\n" + ",\n".join(entries) + "\n}\n")


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--sheets", type=Path, metavar="DIR", default=SHEETS)
    sheets = parser.parse_args().sheets

    baked = [(sprite, render(sprite)) for sprite in SPRITES]
    for sprite, picture in baked:
        path = OUTPUT / f"{sprite.path}.png"
        path.parent.mkdir(parents=True, exist_ok=True)
        picture.save(path, optimize=True)
    write_settings()
    write_sheets(baked, sheets)


if __name__ == "__main__":
    main()
