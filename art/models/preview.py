"""Draws contact sheets of the models, alone and from the game's camera, into build/contact-sheets/. The models bake
leaves all of them; to redraw some without baking:

    PYTHONPATH=art /usr/bin/python3 art/models/preview.py [icons] [rig] [scenery] [road]
"""

import itertools
import random
import sys
from dataclasses import replace

import numpy as np

from common import contact_sheet
from models import cat, clouds, ground, guns, icons
from models.kit.mesh import join, rgb
from models.kit.raster import Canvas, framed, lit
from models.themes import THEMES

VIEW = (720, 1280)
FOCAL = VIEW[1] / 2 / np.tan(np.radians(35))
EYE_HEIGHT, EYE_PITCH = 2.15, -5
TINTS = {"PawFur": "#FFF0D2", "PawSleeve": "#4B86B8"}

# The rig under the camera. The left paw mirrors the right.
PAW_POSITION, PAW_TURN, PAW_SCALE = (0.25, -0.398, 0.92), {"pitch": -1, "yaw": -6}, 0.66
DRONE_POSITION, DRONE_SCALE = (0.2, 0.27, 1.25), 0.72


def _shaded(model):
    def shade(mesh, material):
        if material == "SceneryGlow":
            return mesh
        if material == "Cloud":
            return lit(mesh, shadow="#EEEEF8")
        return lit(replace(mesh, colours=mesh.colours * rgb(TINTS.get(material, "#FFFFFF"))))

    return join(shade(*part) for part in model.parts())


def _portrait(model, size, yaw=-20, pitch=-10):
    canvas = framed(_shaded(model).turned(yaw=yaw).turned(pitch=pitch), size * 2, size * 2, 12)
    return canvas.image(canvas.covered, 2)


def _draw_rig(canvas, left, right, aim=0):
    for side, sign, weapon in (("Left", -1, left), ("Right", 1, right)):
        held = (_shaded(cat.foreleg(side)) + _shaded(guns.gun(*weapon))).scaled(PAW_SCALE)
        x, y, z = PAW_POSITION
        canvas.draw(held.turned(PAW_TURN["pitch"], PAW_TURN["yaw"] * sign + aim).at(x * sign, y, z))
    canvas.draw(_shaded(cat.drone()).scaled(DRONE_SCALE).turned(8, aim).at(*DRONE_POSITION))


def _seen(mesh):
    """A mesh placed relative to the cat's feet, bent with the road and brought into the camera's space."""
    points = mesh.points.copy()
    points[..., 1] -= np.minimum(0.0035 * np.maximum(points[..., 2] - 3, 0) ** 2, 20) + EYE_HEIGHT
    return replace(mesh, points=points).turned(pitch=-EYE_PITCH)


def _draw_ground(canvas, theme):
    road, verge = (np.asarray(paint().image())[..., :3] / 255 for paint in (theme.road, theme.verge))
    for row, column in itertools.product(range(9), range(-2, 3)):
        tile = ground.road_tile().mesh.at(column * ground.TILE, 0, row * ground.TILE)
        canvas.draw(_seen(tile), verge if column else road)
    for index, (side, sign) in itertools.product(range(4), (("Left", -1), ("Right", 1))):
        apron = lit(ground.apron(side).mesh).at(sign * ground.OUTER_COLUMN, 0, index * ground.SEGMENT)
        canvas.draw(_seen(apron), verge)


def _dressing(theme):
    chance = random.Random(5)
    trees, props = ([model.mesh for model in models] for models in (theme.tree_models(), theme.prop_models()))
    for segment, sign in itertools.product(range(4), (-1, 1)):
        slots = [(trees, x + 0.4 + 1.5 * (row % 2), -0.14, (row + 0.25 + 0.25 * sign) / rows) for x,
                 rows in ((4, 6), (7.5, 2), (11, 1))
                 for row in range(rows)]
        slots += [(props, chance.uniform(0.47, 2.78), 0, chance.random()) for _ in range(18)]
        for variants, x, y, along in slots:
            piece = lit(chance.choice(variants).turned(yaw=90 * chance.randrange(4)))
            yield piece.at(x * sign, y, (segment + along) * ground.SEGMENT)
    for index, x in enumerate((-8, 10, -3, 15, -16)):
        yield _shaded(clouds.cloud(theme, index)).at(x, 28.56, 38 + index * 6.35)


def _road_view(theme, landmark, left, right):
    canvas = Canvas(*VIEW, FOCAL)
    _draw_ground(canvas, theme)
    canvas.draw(_seen(join([*_dressing(theme), _shaded(theme.landmarks()[landmark]).at(z=45)])))
    canvas.add_fog(theme.fog, 22, 75, 0.55)
    _draw_rig(canvas, left, right)
    canvas.fill_sky(theme.sky, theme.fog)
    return canvas.image(1, 2)


def _pairs(kinds):
    """The kinds two by two, for the two paws; an odd one out is paired with the first."""
    kinds = list(kinds)
    return list(zip(kinds[::2], kinds[1::2] + kinds[:len(kinds) % 2]))


def road_sheet():
    kinds = list(guns.KINDS)
    views = [_road_view(theme, landmark, (kinds[(i + 2 * landmark) % len(kinds)], grade),
                        (kinds[(i + 2 * landmark + 1) % len(kinds)], grade))
             for landmark in (0, 1) for i, (theme, grade) in enumerate(zip(THEMES, guns.GRADES))]
    contact_sheet("models-road", views, 5)


def rig_sheet():
    views = []
    for grade, kinds in itertools.product(guns.GRADES, _pairs(guns.KINDS)):
        canvas = Canvas(1080, 1920, FOCAL * 1.5)
        _draw_rig(canvas, *((kind, grade) for kind in kinds), aim=14 if grade == "A" else 0)
        views.append(canvas.image(canvas.covered, 2).crop((0, 600, 540, 900)))
    views += [_portrait(cat.drone(), 300, yaw) for yaw in (-20, 140)]
    contact_sheet("models-rig", views, 3)


def scenery_sheet():
    rows = [theme.tree_models() + theme.prop_models() + theme.landmarks() for theme in THEMES]
    contact_sheet("models-scenery", [_portrait(model, 250) for row in rows for model in row], 7)


def icon_sheet():
    """The icons as the bake draws them, a row for each kind, on the cream of the screen's panels."""
    pictures = [icons.gun_icon(kind, grade) for kind in guns.KINDS for grade in guns.GRADES]
    contact_sheet("models-icons", pictures, len(guns.GRADES), ground="#FFF6E7")


SHEETS = {"icons": icon_sheet, "rig": rig_sheet, "scenery": scenery_sheet, "road": road_sheet}


def draw(names):
    for name in names:
        SHEETS[name]()


if __name__ == "__main__":
    unknown = [name for name in sys.argv[1:] if name not in SHEETS]
    if unknown:
        sys.exit(f"No sheet named {', '.join(unknown)}; there are {', '.join(SHEETS)}")
    draw(sys.argv[1:] or SHEETS)
