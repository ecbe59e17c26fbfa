"""Bakes the monster sprites. Each theme lists its five regular monsters, then its challenge monster and its boss."""

from PIL import Image

import cinder
import desert
import meadow
import ruins
import snowfield
from common import contact_sheet, write_json, write_png
from figure import Figure

ROADS = {meadow: "#C9985E", desert: "#EBC98C", snowfield: "#DDE9F5", ruins: "#92949A", cinder: "#463C48"}
PIXELS_PER_UNIT = 28
SHEET_ZOOM = 6
PORTRAIT_ZOOM = 3


def draw(monster):
    figure = Figure()
    monster(figure)
    return figure.image()


def bake_theme(theme, road):
    folder = f"Art/Monsters/{theme.__name__.title()}"
    sprites = {monster.__name__.title().replace("_", ""): draw(monster) for monster in theme.MONSTERS}
    for name, sprite in sprites.items():
        write_png(f"{folder}/{name}.png", sprite)
    settings = {"pivot": [0.5, 0], "pixelsPerUnit": PIXELS_PER_UNIT, "filter": "point", "wrap": "clamp"}
    write_json(f"{folder}/sprites.json", {"default": settings})
    zoomed = [s.resize((s.width * SHEET_ZOOM, s.height * SHEET_ZOOM), Image.NEAREST) for s in sprites.values()]
    contact_sheet(f"monsters-{theme.__name__}", zoomed, columns=4, ground=road)


def bake_raid_portrait():
    """The face of the boss popup. It is enlarged here because the screen smooths its pictures."""
    boss = draw(meadow.MONSTERS[-1])
    size = (boss.width * PORTRAIT_ZOOM, boss.height * PORTRAIT_ZOOM)
    write_png("Sprites/Enemies/Enemy_14_v2.png", boss.resize(size, Image.NEAREST))


if __name__ == "__main__":
    for theme, road in ROADS.items():
        bake_theme(theme, road)
    bake_raid_portrait()
