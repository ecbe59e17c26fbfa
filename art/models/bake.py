"""Bakes the models, the gun icons and the ground textures, and leaves preview.py's contact sheets of them."""

import sys
from dataclasses import replace

import numpy as np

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


def nudged(mesh, toward):
    """The mesh as another machine's maths might make it: each coordinate and colour one unit in its last place on."""
    return replace(mesh, points=np.nextafter(mesh.points, toward), colours=np.nextafter(mesh.colours, toward))


def nudged_model(node, toward):
    mesh = None if node.mesh is None else nudged(node.mesh, toward)
    return replace(node, mesh=mesh, children=[nudged_model(child, toward) for child in node.children])


def require_steady(name, baked, *nudged_bakes):
    """Stops the bake where what it writes would hang on the last bits of the maths, as another machine would not
    bake the same bytes. The writers round what they write with common.steady, which keeps them apart."""
    if any(other != baked for other in nudged_bakes):
        sys.exit(f"{name}: its bytes change when its numbers move by a unit in the last place")


def bake_models():
    for folder, model in models():
        encoded = glb.encode(model)
        require_steady(model.name, encoded, *(glb.encode(nudged_model(model, toward)) for toward in (-np.inf, np.inf)))
        asset_path(f"Art/Models/{folder}/{model.name}.glb").write_bytes(encoded)


def bake_icons():
    for kind in guns.KINDS:
        for grade in guns.GRADES:
            name, icon = f"UI4_Weapon_{grade}_{kind}", icons.gun_icon(kind, grade)
            require_steady(name, icon.tobytes(), icons.icon(nudged(guns.bare_gun(kind, grade)[0], -np.inf)).tobytes())
            write_png(f"Sprites/UI/V4/{name}.png", icon)


def bake_ground_textures():
    for theme in THEMES:
        write_png(f"Art/Models/Ground/{theme.name}Road.png", theme.road().image())
        write_png(f"Art/Models/Ground/{theme.name}Verge.png", theme.verge().image())
    write_json("Art/Models/Ground/sprites.json", {"default": {"filter": "linear", "wrap": "repeat"}})


if __name__ == "__main__":
    bake_models()
    bake_icons()
    bake_ground_textures()
    preview.draw(preview.SHEETS)
