"""Icons of the features beyond the core loop."""

from ui import props
from ui.aquarium import goldfish
from ui.catalog import FEATURE, illustration
from ui.palette import (AMBER, CREAM, DARK_WOOD, GOLD, GREEN, INK, LEAF, ORANGE, PINK, RED, SKY, SLATE, STEEL, TEAL,
                        VIOLET, WHITE, WOOD)
from ui.props import place
from ui.shapes import UP_ARROW, arc_arrow, box, circle, ellipse, paw, polar, polygon, star

ICON = FEATURE + "Icon_"
SIZE = (160, 160)


@illustration(ICON + "AutoGem", (208, 208))
def gem_safe(d):
    for x, y, scale, turn in ((-26, -35, 0.36, -22), (27, -35, 0.36, 22), (0, -44, 0.5, 0)):
        place(d, props.gem, x, y, scale, turn)
    for x in (-38, 20):
        d.solid(box(x, 46, 18, 14, 5), SLATE, 3)
    d.solid(box(-50, -28, 100, 80, 16), "#7C93C4", 7)
    d.solid(box(-38, -17, 76, 57, 10), "#B4C7EA", 4)
    for y in (-9, 19):
        d.solid(box(-44, y, 11, 14, 4), GOLD, 2)
    for angle in range(0, 180, 60):
        d.tube("M{} {}L{} {}".format(*polar(21, angle, 4, 11), *polar(-21, angle, 4, 11)), GOLD, 4.5)
    d.solid(circle(4, 11, 14), GOLD, 4)
    d.flat(paw(4, 11, 17), INK)
    d.sparkle(50, -52, 10)


@illustration(ICON + "Automation", (192, 192))
def automation(d):
    for start in (-80, 100):
        d.solid(arc_arrow(52, start, start + 125, 12), ORANGE, 4)
    place(d, props.gear, 0, 0, 0.76)
    with d.at(0, 0, 0.62):
        d.solid(UP_ARROW, GREEN, 7)


@illustration(ICON + "Season", SIZE)
def season(d):
    for _ in d.both_sides():
        d.solid("M2 16L26 6L44 52L28 48L20 62Z", PINK, 4)
    d.solid(star(0, -10, 48, 40, 12, 5), VIOLET)
    d.solid(circle(0, -10, 31), CREAM, 4)
    d.solid(star(0, -9, 26), GOLD, 4)


@illustration(ICON + "Skins", SIZE)
def wardrobe(d):
    d.tube("M0-34V-42C14-46 10-60 0-60Q-8-60-9-53", STEEL, 4)
    shirt = polygon([(-18, -36), (18, -36), (40, -28), (60, 4), (40, 16), (33, 4), (35, 50), (-35, 50), (-33, 4),
                     (-40, 16), (-60, 4), (-40, -28)], 6)
    with d.painted(shirt, TEAL, 7):
        d.flat(box(-40, 38, 80, 14), CREAM)
        d.flat(paw(0, 13, 36), CREAM)
    for _ in d.both_sides():
        d.solid(polygon([(0, -26), (22, -40), (22, -13)], 4), RED, 3)
    d.solid(circle(0, -26, 6), RED, 2)


@illustration(ICON + "Aquarium", SIZE)
def fish_bowl(d):
    with d.painted("M-30-40C-66-18-60 38-26 52H26C60 38 66-18 30-40Z", "#E2F6FF"):
        d.flat("M-60-18Q-40-26-20-18T20-18T60-18V60H-60Z", d.gradient(SKY, "#3A9BDD"))
        d.line("M32 44Q24 32 32 22T34 4", LEAF, 6)
        d.flat(ellipse(0, 54, 50, 14), "#F6DC9C")
        place(d, goldfish, -4, 11, 0.48)
        d.line("M-40-12Q-48 4-42 20", WHITE, 4, 0.8)
    d.solid(box(-37, -50, 74, 13, 6.5), "#E2F6FF", 3)


@illustration(ICON + "Mine", (256, 256))
def mine_cart(d):
    with d.at(24, -30, turn=28):
        d.solid(box(-4.5, -30, 9, 64, 4), WOOD, 3)
        d.solid("M-36-14Q0-52 36-14Q0-30-36-14Z", STEEL, 3)
        d.solid(box(-7, -37, 14, 19, 4), SLATE, 3)
    for x, y, turn, colour in ((-12, -28, -6, SKY), (-32, -13, -26, VIOLET), (30, -11, 24, PINK), (3, -12, 14, SKY)):
        place(d, props.gem, x, y, 0.38, turn, colour=colour)
    with d.painted(polygon([(-50, 0), (50, 0), (41, 44), (-41, 44)], 6), "#B5703C", 7):
        d.line("M-50 19H50M-50 32H50", DARK_WOOD, 2)
    d.solid(box(-55, -6, 110, 14, 6), SLATE, 4)
    d.flat("".join(circle(x, 1, 2.2) for x in (-44, -15, 15, 44)), STEEL)
    for x in (-24, 24):
        d.solid(circle(x, 46, 14), SLATE, 4)
        d.solid(circle(x, 46, 5), GOLD, 0)
    d.sparkle(-46, -42, 10)


@illustration(ICON + "Shop", SIZE)
def market_stall(d):
    d.solid(box(-43, -20, 86, 60), "#7A4A30", 0)
    place(d, props.gem, -17, 13, 0.32, -10)
    place(d, props.coin, 18, 13, 0.3)
    with d.painted(box(-50, 24, 100, 28, 6), WOOD):
        d.flat(paw(0, 38, 20), DARK_WOOD)
    for index in (0, 4, 1, 3, 2):
        top, hem = -42 + index * 16.8, -56 + index * 22.4
        d.solid(f"M{top}-52h16.8L{hem + 22.4}-18c0 16-22.4 16-22.4 0Z", CREAM if index % 2 else RED, 4)


@illustration(ICON + "Buffs", SIZE)
def potion(d):
    d.solid(box(-12, -58, 24, 20, 5), WOOD, 4)
    with d.painted("M-14-38V-22C-58-4-48 56 0 56C48 56 58-4 14-22V-38Z", "#EAF6FF", 7):
        d.flat("M-50 2Q-25-8 0 0T50-2V60H-50Z", d.gradient("#FF7A7A", RED))
        d.line("M-26-2Q-35 10-32 24", WHITE, 4, 0.85)
    d.solid(box(-20, -44, 40, 11, 5.5), "#EAF6FF", 3)
    with d.at(0, 23, 0.42):
        d.solid(UP_ARROW, AMBER, 4)
    d.sparkle(42, -26, 12)
