"""Icons of the currencies, the stats and the lobby."""

from ui import props
from ui.catalog import ICON, ROOT, illustration
from ui.palette import (AMBER, BLUE, CREAM, DARK_WOOD, GOLD, GREEN, INK, LEAF, ORANGE, RED, SKY, STEEL, TEAL, VIOLET,
                        WHITE, WOOD, darker)
from ui.props import place
from ui.shapes import SHIELD, UP_ARROW, arc_arrow, box, circle, paw, polygon, star

illustration(ICON + "Gear", (176, 176))(props.gear)
illustration(ICON + "Clock")(props.clock)
illustration(ICON + "Crown")(props.crown)
illustration(ICON + "Coin", (128, 128))(props.coin)
# A dropped coin rests on the road at 7/16 of this picture's height below its centre.
illustration(ICON + "Money", (128, 128), margin=1 / 16)(props.coin)


@illustration(ICON + "Income", (160, 160), margin=0.07)
def income(d):
    props.coin(d)
    d.sparkle(38, -38, 15)


@illustration(ICON + "Gem", (176, 176))
@illustration("Icon_Money_v2", (96, 96))
def gem(d):
    props.gem(d)
    d.sparkle(36, -36, 15, WHITE)


@illustration(ICON + "AttackStat", (160, 160))
def attack_stat(d):
    with d.painted(star(4, -4, 52, 36, 9, 3), RED, 5):
        d.flat(star(4, -4, 36, 25, 9, 2), ORANGE)
    place(d, props.sword, 0, 0, 1.08, 45)


@illustration(ICON + "SpeedStat", (160, 160))
def speed_stat(d):
    with d.painted(circle(0, 2, 44), BLUE):
        d.flat(circle(0, 2, 33), SKY)
    for x, y, length in ((-52, -20, 20), (-58, 2, 18), (-52, 24, 22)):
        d.tube(f"M{x} {y}h{length}", WHITE, 6)
    place(d, props.bolt, 4, 0, 1.05, 8)


@illustration(ICON + "Attack", (112, 112))
def attack(d):
    place(d, props.sword, 0, 0, 0.9, 45)


@illustration(ICON + "Speed", (112, 112))
def speed(d):
    for x, y in ((-36, -30), (-50, 22)):
        d.tube(f"M{x} {y}h22", SKY, 7)
    place(d, props.bolt, 6, 0, 0.85, 8)


@illustration(ICON + "Weapons", (192, 192))
def weapons(d):
    place(d, props.blaster, 0, 0, 1, -18)


@illustration(ICON + "Challenge", (192, 192))
def challenge(d):
    for _ in d.both_sides():
        place(d, props.sword, 0, 0, 1.12, 45)
    with d.at(0, 6, 0.7):
        d.solid(SHIELD, GOLD)
        with d.at(scale=0.76):
            d.solid(SHIELD, RED)
        d.flat(paw(0, -1, 46), CREAM)


@illustration(ICON + "Rebirth", (192, 192))
def rebirth(d):
    d.solid(circle(0, 0, 40), "#6B45B8", 0)
    for start, colour in ((-70, VIOLET), (110, TEAL)):
        d.solid(arc_arrow(44, start, start + 125, 19), colour, 5)
    d.solid(star(0, 1, 29), AMBER, 5)
    d.gloss(-5, -7, 5, 2.5)


@illustration(ICON + "RebirthToken")
def rebirth_token(d):
    with d.painted(polygon([(0, -56), (40, -26), (40, 26), (0, 56), (-40, 26), (-40, -26)], 6), VIOLET, 0):
        d.flat("M0-56L-40-26V26L-25 16V-16L0-36Z", "#D9BBFF")
        d.flat("M0 56L40 26V-26L25-16V16L0 36Z", "#6F42BE")
        d.flat("M0 56L-40 26L-25 16L0 36Z", "#8E5CD8")
        d.flat(star(0, 1, 21), "#FFF3C4")
    d.sparkle(34, -38, 15, WHITE)


@illustration(ICON + "Attendance", (176, 176))
def attendance(d):
    with d.at(turn=-6):
        d.solid(box(-46, -34, 92, 90, 14), "#E3C9A0")
        with d.painted(box(-46, -42, 92, 90, 14), CREAM, 4):
            d.solid(box(-50, -46, 100, 32), RED, 5)
            for x in (-36, -16, 4, 24):
                for y in (-5, 11, 27):
                    d.flat(box(x, y, 13, 11, 3), "#EBD3AC")
        for x in (-22, 22):
            d.solid(box(x - 6, -54, 12, 25, 6), STEEL, 3)
        d.tube("M-19 16L-4 31L25 1", LEAF, 11)


@illustration(ICON + "Ranking", (176, 176))
def trophy(d):
    for _ in d.both_sides():
        d.tube("M30-34H44C56-32 52-4 24 2", GOLD, 7)
    d.solid("M-8 12H8Q8 28 20 34H-20Q-8 28-8 12Z", GOLD, 4)
    d.solid("M-34-44H34C36-6 24 18 0 18C-24 18-36-6-34-44Z", GOLD, 9)
    d.solid(box(-39, -52, 78, 12, 6), AMBER, 3)
    d.solid(box(-31, 32, 62, 22, 6), DARK_WOOD, 4)
    d.flat(box(-15, 39, 30, 8, 3), AMBER)
    d.flat(paw(0, -14, 34), "#CE7D16")
    d.line("M-25-32Q-25-14-20-6", WHITE, 3.5, 0.85)


@illustration(ICON + "Lock", (112, 112))
def lock(d):
    d.tube("M-22-4V-22C-22-52 22-52 22-22V-4", STEEL, 12)
    d.solid(box(-40, -12, 80, 64, 16), GOLD, 8)
    d.flat(circle(0, 13, 10), INK)
    d.flat(polygon([(-4, 14), (4, 14), (8, 37), (-8, 37)], 3), INK)
    d.gloss(-27, 1, 6, 3.5)


@illustration(ICON + "Video", (128, 128))
def video(d):
    with d.at(-48, -20, turn=-14):
        with d.painted(box(0, -20, 96, 20, 5), "#4C5578", 0):
            for x in (10, 38, 66):
                d.flat(f"M{x + 8}-20h14l-10 20h-14Z", CREAM)
    d.solid(box(-48, -18, 96, 66, 11), BLUE, 7)
    d.solid(polygon([(-14, -8), (24, 14), (-14, 36)], 6), WHITE, 3)


@illustration("V3/UI3_Icon_Star", (112, 112))
def gold_star(d):
    with d.painted(star(0, 0, 56), GOLD, 8):
        d.flat(star(0, -1, 34), "#FFE583")
    d.gloss(-7, -22, 8, 3.5, -62)


@illustration(ROOT + "OfflineArrow", (80, 120))
def offline_arrow(d):
    d.solid(polygon([(-32, -48), (-4, -48), (34, 0), (-4, 48), (-32, 48), (2, 0)], 8), LEAF, 7)


@illustration(ICON + "ArrowUp", (64, 72))
def arrow_up(d):
    with d.at(scale=0.6):
        d.solid(UP_ARROW, GREEN, 7)


@illustration(ICON + "Infinity", (112, 64))
def infinity(d):
    d.tube("M0 0C14-24 38-20 38 0C38 20 14 24 0 0C-14-24-38-20-38 0C-38 20-14 24 0 0Z", "#FFF0B0", 9)


@illustration(ICON + "GemPouch", (208, 208))
def gem_pouch(d):
    d.solid("M-22-10L-38-36Q0-46 38-36L22-10Z", darker(WOOD))
    for x, y, turn in ((-19, -41, -24), (19, -42, 22), (0, -49, 0)):
        place(d, props.gem, x, y, 0.36, turn)
    d.solid("M-22-10L-39-35Q-26-26-14-32Q0-24 14-32Q26-26 39-35L22-10Z", WOOD, 4)
    with d.painted("M-21-14C-62 10-60 56-22 56H22C60 56 62 10 21-14Z", WOOD, 10):
        d.flat(paw(-2, 26, 40), DARK_WOOD, 0.75)
    d.tube("M-24-13Q0-6 24-13M14-9Q24-2 22 10M14-9Q30-8 34 2", RED, 5)
    place(d, props.gem, 46, 44, 0.38, 16)
    d.sparkle(-50, -24, 10)
    d.sparkle(52, -14, 8)


@illustration(ICON + "GemChest", (240, 208))
def gem_chest(d):
    d.solid("M-50 2L-56-38Q-54-56-36-56H36Q54-56 56-38L50 2Z", GOLD)
    d.solid("M-42 2L-46-36Q-45-47-34-47H34Q45-47 46-36L42 2Z", "#7A3A44", 0)
    for x, y, turn, colour in ((-22, -22, -20, SKY), (22, -23, 18, VIOLET), (0, -28, 0, SKY), (-34, -4, -30, VIOLET),
                               (35, -4, 28, SKY), (-12, -6, -8, SKY), (13, -5, 12, SKY)):
        place(d, props.gem, x, y, 0.36, turn, colour=colour)
    with d.painted(box(-52, 4, 104, 50, 8), "#B5703C", 7):
        d.line("M-52 26H52M-52 40H52", DARK_WOOD, 2)
    for x in (-54, 40):
        d.solid(box(x, 4, 14, 52, 5), GOLD, 4)
    d.solid(box(-57, 1, 114, 14, 6), GOLD, 4)
    d.solid(box(-13, 6, 26, 29, 9), AMBER, 4)
    d.flat(paw(0, 20, 17), INK)
    place(d, props.gem, -58, 48, 0.3, -18)
    d.sparkle(62, -42, 11)
    d.sparkle(-66, -16, 8)
