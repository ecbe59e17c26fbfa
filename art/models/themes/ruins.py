"""Mossy flagstones and autumn trees, toward a haunted temple."""

from ..kit.mesh import join
from ..kit.shapes import ball, box, circle, decal, lathe, limb, loft, lump, plate
from ..tile import Tile
from . import parts
from .theme import Theme

MOSS, TURF = "#7FAE4E", "#9DB356"
MARBLE, STONE, OLD_STONE = "#EAE2D2", "#BDB6B4", "#948FA0"
LEAVES = ["#F08A2E", "#E0532F", "#FFC440"]
WISP, WISP_PALE = "#3FE0B0", "#DFFFE8"


def _column(height, radius=0.46):
    """A shaft on its plinth, snapped off at a slant."""
    fracture = circle(8, radius * 0.92, height)
    fracture[:, 1] += fracture[:, 0] * 0.7 + [0.1, -0.08] * 4
    rings = [circle(8, radius * 1.25, 0.5), circle(8, radius, 0.75), fracture, circle(8, 0, height - 0.05)]
    shaft = loft(rings, [STONE, MARBLE, MOSS], (False, False)).mottled(0.05)
    return (box(radius * 2.9, 0.5, radius * 2.9, STONE).topped(MOSS) + shaft).grounded("#C4C8BC")


def broken_column():
    return _column(3) + lump(0.42, MOSS).faded("#4E8E44", "#9CC858").at(0.42, 0.7, -0.35)


def autumn_tree():
    stem = limb([(0, 0, 0), (0.12, 1.1, 0), (-0.05, 2.4, 0)], [0.34, 0.2, 0.16], 4, "#7A5242", (False, False))
    crown = join([ball(1.35, MOSS, 7, 4).scaled(1, 0.88, 1).at(y=3.3), lump(0.9, MOSS).at(0.85, 2.45, -0.5),
                  lump(0.78, MOSS).at(-0.85, 2.65, 0.5)])
    return stem + crown.roughened(0.08, 3).faded("#C8402F", "#F2802C", "#FFD04A").mottled(0.05)


def fallen_leaves():
    outline = [(0, -0.07), (0.042, -0.02), (0.034, 0.03), (0, 0.08), (-0.034, 0.03), (-0.042, -0.02)]
    return join(decal(outline, LEAVES[i % 3]).turned(pitch=76).at(0, 0.03, 0.06 + 0.02 * i).turned(yaw=i * 137)
                for i in range(4))


def mossy_rubble():
    return join([box(0.18, 0.1, 0.13, STONE, 0.88).topped(MOSS).turned(yaw=25),
                 box(0.08, 0.06, 0.08, MARBLE, 0.85).at(0.15, 0, -0.06),
                 parts.tuft(0.13, 4, "#4E8E44", "#B4CE60").at(-0.11, 0, -0.04)])


def clay_urn():
    profile = [(0.045, 0, "#C8703F"), (0.085, 0.08, "#E8A060"), (0.042, 0.14, "#C8703F"), (0.06, 0.17)]
    return lathe(profile, 5).topped("#54331F", 0.99).turned(roll=14).at(y=-0.005)


def lair():
    pillar = lathe([(0.95, 0, STONE), (0.7, 0.6, MARBLE), (0.6, 5.4, STONE), (0.95, 6)], 8).mottled(0.05)
    steps = [box(14 - i * 1.1, 0.7, 9 - i, STONE).topped(MOSS).at(y=0.7 * i) for i in range(3)]
    roof = join([box(12.4, 1, 7, STONE), plate([(-6.6, 1), (6.6, 1), (0, 4.4)], 7, MARBLE).topped(MOSS),
                 plate([(0, 4.3), (7, 0.7), (7, 1.4), (0, 5)], 7.8, "#C8623F").paired()]).at(y=8.1)
    skull = join([ball(1.7, "#FFFAEC", 8, 5, 0).scaled(1.1, 1, 0.6), box(1.9, 1.2, 1.2, "#FFFAEC").at(y=-2.1),
                  parts.glare(1.25, "#33284A").at(0.8, -0.15, -1.05).paired(),
                  join(box(0.12, 0.6, 0.1, "#33284A").at(x, -2.1, -0.62) for x in (-0.48, 0, 0.48))]).at(0, 10.3, -4)
    frame, light = parts.doorway(3.4, 4.8, 0.6, STONE, WISP_PALE, "#1F8A84")
    ivy = join(lump(radius, MOSS).mottled(0.08).at(*place) for radius, place in
               ((1.1, (-5.4, 8.8, -3.4)), (0.7, (-5.1, 7.5, -3.5)), (1.3, (5.6, 2.5, -3.6)), (0.8, (3.6, 10.6, -3.6))))
    solid = join([*steps, roof, skull, ivy, box(10.5, 6, 4, "#5E5878").at(0, 2.1, 0.6), frame.at(0, 2.1, -1.9),
                  (pillar.at(2.9, 2.1, -2.8) + pillar.at(5.2, 2.1, -2.8)).paired(),
                  _column(3).scaled(1.8).at(-8, 0, -2)])
    wisps = parts.flame(1.8, WISP, WISP_PALE).at(4.05, 4.6, -4.2) + parts.glare(0.7, WISP).at(0.8, 10.13, -5.1)
    return solid, light.at(0, 2.1, -1.9) + wisps.paired()


def tower():
    storeys = [(6, 0, 5.6), (5.1, 6.1, 4.6), (4.3, 11.2, 3.6)]
    walls = [box(width, height, width, MARBLE, 0.94).grounded("#A8B0A4").at(y=y) +
             box(width + 0.5, 0.5, width + 0.5, OLD_STONE).topped(MOSS).at(y=y + height) for width, y,
             height in storeys]
    stumps = [_column(height, 0.42).at(x, 15.2, z) for height, x, z in
              ((3.8, -1.8, -1.7), (2.2, 1.8, -1.7), (2.8, -1.7, 1.7), (4.2, 1.7, 1.7))]
    bricks = [box(1.1, 0.5, 0.3, STONE).at(x, y, -depth) for x, y, depth in
              ((-2, 4.4, 2.85), (1.9, 3, 2.9), (-1.6, 6.7, 2.5), (1.3, 11.8, 2.1))]
    ivy = [lump(radius, colour).at(*place) for radius, colour, place in
           ((1.2, MOSS, (-2.6, 6, -2.6)), (0.8, MOSS, (-2.7, 4.7, -2.8)), (1.1, LEAVES[0], (2.4, 11.6, -2)),
            (0.7, LEAVES[1], (2.5, 10.4, -2.4)))]
    banner = plate([(-0.4, 0), (0.4, 0), (0.4, -2.6), (0, -3.2), (-0.4, -2.6)], 0.1, "#7A4AB0").at(1.55, 10.7, -2.7)
    frames, panes = parts.windows([(2.95, 3, 0), (2.5, 7.8, 0), (2.1, 12.3, 0)], OLD_STONE, WISP)
    solid = join([*walls, *stumps, *bricks, *ivy, frames, banner.paired()])
    return solid, panes + parts.gem(4.4, WISP, WISP_PALE).at(y=18.8)


def _strew_leaves(tile, across):
    for x, y in tile.spots(across, margin=0.02):
        tile.blob(x, y, 0.012, 0.006, tile.pick(LEAVES), turn=tile.between(0, 3.14))


def road():
    tile = Tile(STONE, 7)
    tile.paving(7, 6, ["#C6BEB4", "#B8B2B0", "#D0C8BA", "#BEB8B6"], [(0.015, "#A8A2A4"), (0.007, "#80905E")], 0.22)
    tile.kerbs(TURF, "#6F8A4C")
    _strew_leaves(tile, 5)
    return tile


def verge():
    tile = Tile(TURF, 8)
    tile.patches(3, 0.085, ["#8CAA50", "#B2BA5A"], 1.2, margin=0.12)
    tile.stones(3, 0.018, [STONE, "#D0C8BA"], "#748C48", margin=0.05)
    _strew_leaves(tile, 11)
    return tile


THEME = Theme("Ruins", [broken_column, autumn_tree], [fallen_leaves, mossy_rubble, clay_urn], lair, tower, road, verge,
              cloud_colours=("#D9C6E0", "#FFF6E8"), cloud_stretch=(1.1, 0.8, 1), sky="#6C94DC", fog="#F6E2CC")
