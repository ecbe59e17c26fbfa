"""Basalt split by glowing cracks, toward a horned volcano."""

from ..kit.mesh import join
from ..kit.shapes import cone, crystal, lathe, limb
from ..tile import Tile
from . import parts
from .theme import Theme

ASH = "#6E5C6C"
CHAR, BASALT, BASALT_PALE = "#3C2F44", "#584A66", "#857494"
LAVA, EMBER, WHITE_HOT = "#FF5A2A", "#FF9A2E", "#FFE36B"


def _fire_crystal(radius, height, sides):
    return crystal(radius, height, LAVA, sides).faded("#A02848", LAVA, WHITE_HOT).mottled(0.08)


def basalt_stack():
    def column(radius, height):
        stone = lathe([(radius, 0), (radius * 0.92, height)], 5, BASALT)
        return stone.roughened((0, 0.16, 0), 2).faded("#A8443A", BASALT).topped(BASALT_PALE).mottled(0.1)

    vent = lathe([(1.2, 0.1), (0.7, 0.34)], 6, LAVA, (False, True)).faded(LAVA, WHITE_HOT)
    return join([column(0.5, 2).turned(roll=7), column(0.44, 1.3).turned(roll=-12).at(0.6, 0, -0.3),
                 column(0.42, 0.85).turned(pitch=-12).at(-0.4, 0, -0.55), vent,
                 _fire_crystal(0.3, 2.6, 4).turned(pitch=16, roll=-10).at(0.3, 0, 0.45),
                 _fire_crystal(0.24, 1.6, 4).turned(roll=30).at(-0.45, 0, 0.15)])


def dead_tree():
    stem = limb([(0, 0, 0), (0.12, 0.7, 0), (-0.14, 2, 0.05), (0.16, 3.1, 0), (-0.05, 4.3, 0)],
                [0.52, 0.29, 0.23, 0.15, 0],
                5, CHAR)
    branch = limb([(0, 0, 0), (0.85, 0.35, 0), (1.15, 1.4, 0)], [0.17, 0.12, 0], 3, CHAR)
    twig = limb([(0.8, 0.33, 0), (1.5, 0.5, 0.2)], [0.09, 0], 3, CHAR)
    branches = [(branch + twig).scaled(size).turned(yaw=yaw).at(x, y) for size, yaw, x, y in
                ((1, 30, -0.05, 1.5), (0.95, 215, -0.1, 2), (0.72, 120, 0.05, 2.6), (0.6, 310, 0.12, 3))]
    return join([stem, *branches]).faded(LAVA, CHAR, CHAR, "#4A384E", "#5A3C50", "#A0443C", EMBER).mottled(0.06)


def ember_rock():
    rock = parts.pebble(0.11, CHAR).faded(EMBER, CHAR).topped(BASALT, 0.9)
    return rock + parts.pebble(0.05, LAVA, 1).faded(LAVA, WHITE_HOT).at(0.15, 0, -0.05)


def fire_crystals():
    return join([_fire_crystal(0.042, 0.2, 4), _fire_crystal(0.034, 0.14, 3).turned(roll=-36).at(0.03),
                 _fire_crystal(0.028, 0.11, 3).turned(pitch=-20, roll=40).at(-0.03)])


def fumarole():
    crater = lathe([(0.13, 0, BASALT), (0.06, 0.09, LAVA), (0, 0.07)], 6).grounded().mottled(0.08)
    return crater + cone(0.042, 0.11, 4, EMBER).faded(WHITE_HOT, LAVA).at(y=0.07)


def lair():
    slopes = [(8.6, -0.3), (6.4, 3.4), (4.7, 7.4), (3.4, 10.6), (3.6, 11.4), (2.6, 11.2)]
    mountain = lathe(slopes, 10, BASALT).roughened(0.22).faded(CHAR, BASALT, "#8A5462").mottled(0.08)
    frame, light = parts.doorway(4.8, 5, 3.6, CHAR, WHITE_HOT, "#C8282A")
    horn = parts.horn(5.6, 1.15, "#FFF0D8").faded("#C8A090", "#FFF6E4").at(3.4, 8.2, -1.2)
    crag = crystal(1.2, 5.6, BASALT, 5).faded(CHAR, BASALT_PALE).turned(roll=-18).at(5.4, 0, -5)
    solid = join([mountain, frame.at(z=-8.2), parts.fangs(4.8, 1.4, 5, "#FFF6E4").at(0, 5, -8.45),
                  (horn + crag).paired()])
    flows = [limb([(0, y + 0.1, -radius * 0.97) for radius, y in slopes[4:4 - reach:-1]],
                  [0.7, 0.6, 0.45, 0.4, 0.7][:reach],
                  4, LAVA).faded(LAVA, EMBER).turned(yaw=yaw) for yaw, reach in ((50, 4), (-48, 4), (0, 2))]
    plume = [parts.flame(height).at(x, 11, -0.5) for height, x in ((5, 0), (3.2, -1.6), (2.8, 1.7))]
    return solid, join([light.at(z=-8.2), parts.glare(2, WHITE_HOT).at(1.65, 7.3, -5.3).paired(), *flows, *plume])


def tower():
    wall = lathe([(4.2, 0), (3, 3.5), (2.6, 7.4), (3.3, 7.9), (2.5, 8.6), (2.2, 13), (3.7, 14.8), (3.7, 15.6)], 8,
                 BASALT)
    spikes = [parts.horn(length, radius, BASALT_PALE).faded(BASALT, "#E8D4D0").at(x, y).around(count, start)
              for length, radius, x, y, count, start in ((4.4, 0.7, 2.9, 14.8, 4, 35), (2.6, 0.55, 2.7, 7.7, 2, 0))]
    frames, panes = parts.windows([(2.75, 4.4, 0), *[(2.25, 10.2, yaw) for yaw in (-45, 0, 45)]], CHAR, LAVA)
    belts = [lathe([(radius, y), (radius, y + 0.35)], 8, EMBER, (False, False)) for radius,
             y in ((3.76, 15), (3.2, 3.2))]
    solid = join([wall.faded(BASALT, BASALT_PALE).mottled(0.07), *spikes, frames])
    return solid, join([panes, *belts, parts.flame(6).at(y=15.4)])


def road():
    tile = Tile(BASALT, 9)
    tile.paving(5, 5, ["#54465E", "#4C3F58", "#5C4D66"], [(0.02, "#613F52"), (0.009, "#B8402F"), (0.003, EMBER)])
    tile.stones(6, 0.005, [BASALT_PALE, ASH], CHAR)
    tile.kerbs(ASH, CHAR)
    return tile


def verge():
    tile = Tile(ASH, 10)
    tile.patches(3, 0.085, ["#7C6978", "#625164"], 1.2, margin=0.12)
    for x, y in ((0.32, 0.25), (0.68, 0.72)):
        for radius, colour in ((0.07, CHAR), (0.052, LAVA), (0.03, EMBER), (0.012, WHITE_HOT)):
            tile.blob(x, y, radius, radius * 1.4, colour, 0.14)
    tile.stones(5, 0.008, [BASALT, BASALT_PALE], CHAR, margin=0.03)
    tile.patches(7, 0.0035, [EMBER, LAVA])
    return tile


THEME = Theme("Cinder", [basalt_stack, dead_tree], [ember_rock, fire_crystals, fumarole], lair, tower, road, verge,
              cloud_colours=("#FFA274", "#8E5E86"), cloud_stretch=(1, 1.1, 1), sky="#5A3468", fog="#F5A072")
