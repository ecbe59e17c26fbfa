"""Bakes the desktop's icon for the game into packaging/icons: the window's icon as SVG and at the usual sizes."""

import io
import subprocess
from pathlib import Path

from PIL import Image

from ui.cats import window_icon
from ui.drawing import Drawing

OUTPUT = Path(__file__).resolve().parents[2] / "packaging/icons"
DRAWN_SIZE = 128
SIZES = [16, 24, 32, 48, 64, 128, 256, 512]


def main():
    drawing = Drawing()
    window_icon(drawing, DRAWN_SIZE, DRAWN_SIZE)
    OUTPUT.mkdir(parents=True, exist_ok=True)
    (OUTPUT / "scalable.svg").write_text(drawing.svg((0, 0, DRAWN_SIZE, DRAWN_SIZE), (DRAWN_SIZE, DRAWN_SIZE)) + "\n")
    for size in SIZES:
        svg = drawing.svg((0, 0, DRAWN_SIZE, DRAWN_SIZE), (size, size))
        png = subprocess.run(["rsvg-convert"], input=svg.encode(), stdout=subprocess.PIPE, check=True).stdout
        Image.open(io.BytesIO(png)).convert("RGBA").save(OUTPUT / f"{size}.png", optimize=True)


if __name__ == "__main__":
    main()
