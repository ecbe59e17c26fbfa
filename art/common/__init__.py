"""What every family's bake.py shares: where things go, how they round, SVG rendering and contact sheets."""

import io
import json
import subprocess
from pathlib import Path

import numpy as np
from PIL import Image

ROOT = Path(__file__).resolve().parents[2]
ASSETS = ROOT / "assets"
SHEETS = ROOT / "build" / "contact-sheets"
# A bake must write the same bytes on every machine, but the last bits of a sine, a power or a matrix product differ
# from one to the next (a processor with wider vector units takes other routines for them). A value that should lie
# exactly halfway, as a recipe's decimals often make one (a corner at 0.020125, a flat face's colour of 64.5 in 255ths),
# then rounds up on one machine and down on another. Moved first onto this grid of binary fractions, such a value comes
# out the same everywhere: halfway points like 64.5 lie on it, and halfway decimals like 0.020125 lie far from its own
# halfway points compared with the last bits, so every machine brings them to the same point of it.
STEADY_GRID = 2.0**-24


def asset_path(relative):
    """The path of a file under assets/, with its folder made."""
    path = ASSETS / relative
    path.parent.mkdir(parents=True, exist_ok=True)
    return path


def steady(values, digits=0):
    """A number or an array rounded to `digits` places, alike on every machine, with -0 made 0. Whatever a bake writes
    from computed values is rounded by this."""
    settled = np.round(np.asarray(values, float) / STEADY_GRID) * STEADY_GRID
    if isinstance(values, (int, float)):
        return round(float(settled), digits) + 0.0
    return np.round(settled, digits) + 0.0


def steady_text(value, digits):
    """A number written with `digits` places, as `steady` rounds it."""
    return f"{steady(value, digits):.{digits}f}"


def write_json(relative, value):
    asset_path(relative).write_text(json.dumps(value, indent=2, ensure_ascii=False) + "\n", encoding="utf-8")


def write_png(relative, image):
    image.save(asset_path(relative), optimize=True)


def render_svg(svg, width, height):
    """SVG text to an RGBA image."""
    command = ["rsvg-convert", "-w", str(width), "-h", str(height)]
    png = subprocess.run(command, input=svg.encode(), stdout=subprocess.PIPE, check=True).stdout
    return Image.open(io.BytesIO(png)).convert("RGBA")


def contact_sheet(name, images, columns, ground="#8FB6D9", gap=12):
    """Lays images out in a grid under build/contact-sheets/, to be judged by eye."""
    cell_width = max(image.width for image in images) + gap
    cell_height = max(image.height for image in images) + gap
    rows = -(-len(images) // columns)
    sheet = Image.new("RGBA", (columns * cell_width + gap, rows * cell_height + gap), ground)
    for index, image in enumerate(images):
        row, column = divmod(index, columns)
        left = column * cell_width + (cell_width + gap - image.width) // 2
        sheet.alpha_composite(image.convert("RGBA"), (left, (row + 1) * cell_height - image.height))
    SHEETS.mkdir(parents=True, exist_ok=True)
    sheet.save(SHEETS / f"{name}.png")
