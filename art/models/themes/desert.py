"""A sandstone road between dunes, toward a pyramid with a temper."""

from ..kit.mesh import join
from ..kit.shapes import box, lathe, limb, triangles
from ..tile import Tile
from . import parts
from .theme import Theme

SAND = "#F6D488"
STONE, PALE = "#E8AE68", "#FBE3B0"
TURQUOISE, GOLD = "#35B8B4", "#FFCB3D"
BONE = "#FFF8E8"


def palm():
    stem = limb([(0, 0, 0), (0.18, 1.3, 0), (0.22, 2.6, 0), (0.05, 3.8, 0)], [0.3, 0.21, 0.17, 0.14], 4,
                ["#B07A48", "#C48E56", "#B07A48"], (False, False))
    root, ridge, tip = (0, 0, 0), (0, 0.58, 0.9), (0, -0.42, 1.85)
    left, right = (-0.42, 0.26, 0.98), (0.42, 0.26, 0.98)
    frond = triangles([root, left, ridge, root, ridge, right, left, tip, ridge, ridge, tip, right], SAND).two_sided()
    fronds = join(frond.turned(pitch=-22 * (i % 2) + 6, yaw=i * 360 / 7) for i in range(7))
    nuts = parts.gem(0.6, "#6E4428", "#8A5A34").scaled(1.9, 1, 1.9).at(0.05, 3.62)
    return join([stem, nuts, fronds.faded("#2F9C58", "#5CC455", "#A5E060").mottled().at(0.05, 3.8)])


def saguaro():
    body = lathe([(0.36, 0), (0.46, 2.5), (0.32, 2.95), (0, 3.1)], 5, SAND)
    arm = limb([(0.2, 0, 0), (0.85, 0.1, 0), (0.98, 0.95, 0), (0.98, 1.18, 0)], [0.22, 0.27, 0.26, 0], 5, SAND)
    plant = join([body, arm.turned(yaw=30).at(y=1.05), arm.scaled(0.88).turned(yaw=215).at(y=1.55)])
    flower = lathe([(0, 0), (0.24, 0.24)], 5, "#FF6F9C").at(y=3.02)
    dune = lathe([(1.35, 0.1), (0, 0.62)], 7, SAND).roughened((0.12, 0, 0.12)).faded("#F0C878", "#E2A862").mottled()
    return (plant.faded("#35935C", "#58B860", "#8CD468").mottled(0.05) + flower).scaled(0.74).at(y=0.3) + dune


def bone():
    knuckles = join(lathe([(0.046, 0), (0.03, 0.05)], 3, BONE).turned(yaw=30).at(0.1, 0, z) for z in (-0.028, 0.028))
    shaft = limb([(-0.1, 0.022, 0), (0.1, 0.022, 0)], [0.026] * 2, 3, BONE, (False, False))
    return (shaft + knuckles.paired()).turned(yaw=30)


def barrel_cactus():
    body = lathe([(0.065, 0), (0.095, 0.07), (0.06, 0.14), (0, 0.15)], 5, SAND).faded("#35935C", "#8CD468")
    return body.mottled(0.06) + lathe([(0.01, 0.14), (0.05, 0.165)], 5, "#FF6F9C")


def sandstones():
    return parts.pebble(0.11, "#D98850").topped("#F0B070", 0.8) + parts.pebble(0.06, "#F0C488", 1).at(0.15, 0, -0.06)


def _obelisk():
    return join([box(1.9, 2.4, 1.9, STONE), box(1.4, 5.4, 1.4, PALE, 0.7).at(y=2.4),
                 box(1.32, 0.5, 1.32, TURQUOISE).at(y=6), box(1, 1.1, 1, GOLD, 0).at(y=7.8)])


def lair():
    steps = [box(15 - i * 2.1, 1.75, 10 - i * 1.35, (STONE, "#F3C682")[i % 2], 0.94).grounded("#DCC0B0").at(y=i * 1.75)
             for i in range(6)]
    gate = join([box(6.4, 7.6, 3.4, PALE, 0.86).grounded("#E0C0A0"), box(6.4, 0.6, 3.6, TURQUOISE).at(y=7.6),
                 box(1.7, 2, 1, GOLD, 0.05).turned(roll=-12).at(2.1, 8.1, -1).paired()]).at(z=-4)
    frame, light = parts.doorway(3, 4.4, 0.8, TURQUOISE, "#FFB03D", "#4A1F3A")
    liner = parts.glare(2.1, "#4A2A3A").at(1.35, 6.2, -5.62).paired()
    solid = join([*steps, gate, liner, frame.at(z=-5.9), parts.fangs(3, 0.9, 4, BONE).at(0, 4.4, -6.1),
                  _obelisk().at(5.6, 0, -5.5).paired()])
    eyes = parts.glare(1.5, "#6CFFF0").at(1.35, 6.18, -5.7).paired()
    capstone = box(4, 3.2, 3, GOLD, 0).faded("#FFB82E", "#FFF3B0").at(y=10.5)
    return solid, join([light.at(z=-5.9), eyes, capstone])


def tower():
    wall = lathe([(3.7, 0, STONE), (3.3, 4, TURQUOISE), (3.3, 4.6, PALE), (2.6, 4.7), (2.4, 8.6, STONE),
                  (3.6, 9.6, TURQUOISE),
                  (3.6, 10.3, PALE), (2.2, 10.3), (2.1, 14, GOLD), (2.7, 14.4), (2.2, 14.9)], 8).mottled(0.03)
    onion = lathe([(2.1, 14.8), (3.2, 16), (3.2, 17.2), (2, 18.6), (0.6, 19.7), (0, 21)], 12, TURQUOISE)
    turret = lathe([(1, 0, PALE), (0.9, 6.6, GOLD), (1.4, 7.4), (1.1, 8.3), (0, 9.6)], 8).at(4, 0, -1).paired()
    frames, panes = parts.windows([(2.35, 5.8, 0), *[(2.05, 11.6, yaw) for yaw in (-45, 0, 45)]], "#B8743C", "#FFB83D")
    solid = join([wall, onion.faded("#2496A8", "#7CE8D4").mottled(), turret, frames, parts.merlons(3.5, 10.3, 8, PALE)])
    return solid, panes + parts.gem(2, GOLD, "#FFF6C8").at(y=21.6)


def road():
    tile = Tile(STONE, 3)
    tile.paving(6, 6, ["#E9AE6E", "#E2A262", "#EEB97A", "#E6A868"], [(0.014, "#D99858"), (0.006, "#F2CC86")])
    tile.stones(6, 0.005, [PALE, "#C9854E"], "#CF9052")
    tile.kerbs(SAND, "#E9BC72")
    return tile


def verge():
    tile = Tile(SAND, 4)
    for row in range(6):
        tile.ripple(row / 6, 0.022, "#EEC578" if row % 2 else "#FBE0A0")
    tile.stones(5, 0.006, ["#DE9F60", "#FFF0C8"], "#E2B56C", margin=0.02)
    return tile


THEME = Theme("Desert", [palm, saguaro], [bone, barrel_cactus, sandstones], lair, tower, road, verge,
              cloud_colours=("#F8DCC4", "#FFFDF4"), cloud_stretch=(1.25, 0.6, 0.9), sky="#35AEE0", fog="#FCEBC4")
