"""A dirt road through lush grass, toward a giant toadstool."""

from ..kit.mesh import join
from ..kit.shapes import ball, box, circle, decal, dome, lathe, lump, oval
from ..tile import Tile
from . import parts
from .theme import Theme

GRASS = "#7CCB4E"
BARK = "#9A6540"
RED, CREAM = "#EE4F45", "#FFF1D6"


def round_tree():
    crown = join([ball(1.4, GRASS, 7, 4).scaled(1, 0.95, 1).at(y=3.05), lump(0.92, GRASS).at(0.85, 2.3, -0.45),
                  lump(0.85, GRASS).at(-0.8, 2.4, 0.55)])
    return parts.trunk(0.25, 2.1, BARK) + crown.roughened(0.07).faded("#3F9E4A", "#7DD04E", "#C4EE68").mottled()


def fir():
    tiers = [(1.35, 1.9, 0.85), (1.08, 1.7, 1.85), (0.76, 1.65, 2.85)]
    boughs = [parts.bough(radius, height, GRASS).faded("#2B8C58", "#4CB862", "#8ADB6E").turned(yaw=45 * i).at(y=y)
              for i, (radius, height, y) in enumerate(tiers)]
    return join([parts.trunk(0.2, 1.3, BARK), *boughs]).mottled()


def daisies():
    def bloom(petal):
        head = decal(oval(0.14, 0.14, 6), petal) + decal(oval(0.06, 0.06, 5), "#FFC933").at(z=-0.004)
        return head.turned(pitch=80)

    return join([parts.tuft(0.13, 6, "#3F9E4A", "#8ADB5A", 1.1), bloom("#FFFFFF").at(0.045, 0.115, 0.02),
                 bloom("#FFA9C4").scaled(0.85).at(-0.065, 0.085, -0.04)])


def toadstool():
    cap = lathe([(0.105, 0.075), (0.075, 0.135), (0, 0.16)], 6, RED)
    spots = decal(oval(0.05, 0.048, 5), CREAM).turned(pitch=23.4).at(0, 0.106, -0.0795).around(3)
    spots += decal(oval(0.04, 0.04, 5), CREAM).turned(pitch=69).at(0, 0.147, -0.04).turned(yaw=60)
    return join([lathe([(0.05, 0), (0.036, 0.09)], 3, CREAM, (False, False)), cap, spots])


def grass_tuft():
    return parts.tuft(0.2, 7, "#45A544", "#B4E860") + parts.pebble(0.06, "#C9C2B4").at(0.12, 0, -0.04)


def _giant_toadstool(colour):
    stem = lathe([(4, 0), (4.2, 2.5), (3.7, 5.5), (3, 8.2)], 12, CREAM).grounded("#D8B898")
    cap = lathe([(6.6, 7.5), (7.1, 8.3), (6.2, 10.3), (3.9, 12.1), (0, 12.9)], 14, colour)
    gills = lathe([(0, 8.1), (6.6, 7.5)], 14, "#FFD9A0", (False, False))
    spot = dome(1, 0.3, "#FFFFFF", 8, 2)
    low = spot.scaled(0.95).turned(pitch=66).at(0, 9.3, 6.45).around(7, 180)
    high = spot.scaled(1.05).turned(pitch=38).at(0, 11.2, 4.9).around(5)
    return join([stem, cap.mottled(0.03), gills.painted("#F0A868", slice(0, None, 2)), low, high])


def lair():
    frame, light = parts.doorway(3.4, 4.3, 1.2, "#8A5636", "#FF9A3D", "#5A1F3A")
    sprout = lathe([(0.8, 0, CREAM), (0.55, 4), (2, 3.8, "#FFA63D"), (2.1, 4.4), (1.3, 5.5), (0, 5.9)], 8)
    brow = box(2, 0.4, 0.6, "#8A5636").turned(roll=22).at(1.55, 6.2, -3.55)
    solid = join([_giant_toadstool(RED), frame.at(z=-4.6), parts.fangs(3.4, 1, 4, "#FFFFFF").at(0, 4.3, -4.8),
                  brow.paired(), sprout.turned(roll=-14).at(5.2, 0, -2),
                  sprout.scaled(0.8).turned(roll=16).at(-5, 0, -2.6),
                  parts.boulder(2.8, "#58B44C").at(4.6, 0, -3).paired()])
    return solid, light.at(z=-4.6) + parts.glare(1.5, "#FF8A1F").at(1.5, 5.7, -3.95).paired()


def tower():
    wall = lathe([(3.5, 0, "#C9BCA8"), (3.2, 3.2, "#F3E6CE"), (2.9, 3.3), (2.7, 7.5, "#A9764C"), (3, 7.6),
                  (3, 8.1, "#F3E6CE"),
                  (2.65, 8.2), (2.5, 11.5, "#A9764C"), (3.5, 12.5, CREAM), (3.5, 15)], 10).mottled()
    roof = lathe([(3.3, 15, "#A8382F"), (4.5, 14.8, RED), (2.5, 17.2), (1, 19.6), (0, 21)], 10).mottled()
    turret = lathe([(0, 7, "#A9764C"), (1.2, 8.6, "#F3E6CE"), (1.2, 11), (1.7, 10.9, "#4B86D8"), (0, 13.8)], 8).at(-3.6)
    frames, panes = parts.windows([(2.75, 5, 0), (2.55, 9, 0), *[(3.35, 12.8, yaw) for yaw in (-36, 0, 36)]],
                                  "#8A5636", "#FFB83D")
    ivy = join(lump(radius, "#58B44C").at(*place) for radius, place in
               ((1.6, (2.6, 2.4, -1.8)), (1.1, (2.3, 4.2, -1.6)), (0.8, (2.1, 5.6, -1.7)), (1.5, (-2.8, 2, -1.6))))
    return join([wall, roof, turret, frames, ivy, parts.pennant(20.4, "#FFD34F")]), panes


def road():
    tile = Tile("#EBC584", 1)
    for x in (0.3, 0.7):
        tile.rut(x, 0.13, "#E2B674")
    tile.patches(5, 0.034, ["#F1D094", "#EECB8C"], 1.5)
    tile.stones(10, 0.007, ["#F5DCAC", "#D2BFA4", "#F0CF98"], "#C9975A")
    tile.kerbs(GRASS, "#C4955A")
    return tile


def verge():
    tile = Tile(GRASS, 2)
    tile.patches(3, 0.085, ["#8BD658", "#70C14A"], 1.2, margin=0.12)
    for x, y in tile.spots(9):
        for lean in (-0.012, 0, 0.012):
            tile.polygon([(x + lean * 0.5 - 0.004, y), (x + lean * 0.5 + 0.004, y), (x + lean * 1.4, y - 0.034)],
                         "#5DB244")
    for x, y in tile.spots(5, margin=0.03):
        petal = tile.pick(["#FFFFFF", "#FFF09A", "#FFC2D6"])
        for dx, _, dy in circle(5, 0.009):
            tile.blob(x + dx, y + dy, 0.006, 0.006, petal)
        tile.blob(x, y, 0.005, 0.005, "#FFB92E")
    return tile


THEME = Theme("Meadow", [fir, round_tree], [daisies, toadstool, grass_tuft], lair, tower, road, verge,
              cloud_colours=("#D3E6FB", "#FFFFFF"), cloud_stretch=(1, 1, 1), sky="#3DA8F5", fog="#C8EEFA")
