"""Bakes the models, the gun icons and the ground textures, and leaves preview.py's contact sheets of them."""

from common import asset_path, write_json, write_png
from models import cat, clouds, ground, guns, icons, night_sky, preview
from models.kit import glb
from models.themes import THEMES

SIDES = ("Left", "Right")


def models():
    """Every model, as (folder under Art/Models, root node)."""
    yield from (("Cat", model) for model in [*map(cat.foreleg, SIDES), cat.drone()])
    yield from (("Guns", guns.gun(kind, grade)) for kind in guns.KINDS for grade in guns.GRADES)
    yield "Guns", guns.shell_casing()
    yield "Sky", night_sky.night_sky()
    yield from (("Ground", model) for model in [ground.road_tile(), ground.verge_tile(), *map(ground.apron, SIDES)])
    for theme in THEMES:
        sky = [clouds.cloud(theme, index) for index in range(len(clouds.HEAPS))]
        for model in theme.tree_models() + theme.prop_models() + sky + theme.landmarks():
            yield theme.name, model


def bake_icons():
    for kind in guns.KINDS:
        for grade in guns.GRADES:
            write_png(f"Sprites/UI/V4/UI4_Weapon_{grade}_{kind}.png", icons.gun_icon(kind, grade))


def bake_ground_textures():
    for theme in THEMES:
        write_png(f"Art/Models/Ground/{theme.name}Road.png", theme.road().image())
        write_png(f"Art/Models/Ground/{theme.name}Verge.png", theme.verge().image())
    write_json("Art/Models/Ground/sprites.json", {"default": {"filter": "linear", "wrap": "repeat"}})


if __name__ == "__main__":
    for folder, model in models():
        asset_path(f"Art/Models/{folder}/{model.name}.glb").write_bytes(glb.encode(model))
    bake_icons()
    bake_ground_textures()
    preview.draw(preview.SHEETS)
