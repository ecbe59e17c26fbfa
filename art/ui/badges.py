"""Round marks: stage-map nodes, medals, grade badges, the close button and the stamp."""

from ui import cats, props
from ui.catalog import KIT, SKIN, illustration
from ui.palette import (AMBER, BLUE, BRONZE, CREAM, DEEP_INK, GOLD, GRADES, LEAF, ORANGE, RED, STEEL, WHITE, WOOD,
                        darker, lighter)
from ui.props import place
from ui.shapes import SHIELD, box, circle, ellipse, paw, star

NODE = (112, 112)
TICK = "M-20 1L-6 16L21-15"


@illustration(SKIN + "CloseCircle", (128, 128))
def close(d):
    d.solid(circle(0, 0, 50), CREAM, 5)
    d.solid(circle(0, -1, 41), RED, 8)
    d.tube("M-15-16L15 14M15-16L-15 14", WHITE, 11)
    d.gloss(-20, -28, 7, 3)


def node(d, rim, colour):
    d.solid(circle(0, 0, 40), rim, 4)
    d.solid(circle(0, 0, 31), colour, 5)


def skull(d, eyes):
    for _ in d.both_sides():
        d.solid("M14-20Q32-24 32-46C50-28 42-6 24-4Z", AMBER, 3)
    d.solid("M0-28C34-28 36 10 18 16V24Q18 29 12 29H-12Q-18 29-18 24V16C-36 10-34-28 0-28Z", CREAM, 4)
    for _ in d.both_sides():
        d.flat("M4-2L21-10C24 10 4 12 4-2Z", DEEP_INK)
        d.flat(circle(13, 0, 2.8), eyes)
        d.line("M5.5 21V28", DEEP_INK, 2.2)
    d.flat("M0 8L4 15H-4Z", DEEP_INK)


@illustration(KIT + "StageNode_Off", NODE, margin=0.14)
def passed_node(d):
    node(d, WOOD, LEAF)
    with d.at(scale=0.72):
        d.tube(TICK, WHITE, 11)


@illustration(KIT + "StageNode_Normal", NODE, margin=0.14)
def upcoming_node(d):
    node(d, WOOD, "#7A553C")
    d.flat(paw(0, -1, 38), "#C9A377")


@illustration(KIT + "StageNode_On", NODE)
def current_node(d):
    d.solid(circle(0, 0, 50), GOLD, 5)
    d.solid(circle(0, 0, 41), "#FFF3C2", 0)
    place(d, cats.head, 0, 4, 0.78)


@illustration(KIT + "StageNode_Boss", NODE, margin=0.06)
def boss_node(d):
    node(d, WOOD, "#8C3F48")
    place(d, skull, 0, 0, 0.88, eyes=DEEP_INK)


@illustration(KIT + "StageNode_BossCurrent", NODE)
def current_boss_node(d):
    d.solid(star(0, 0, 54, 41, 12, 2), ORANGE, 3)
    d.solid(circle(0, 0, 38), RED, 5)
    place(d, skull, 0, 1, 1, eyes="#FF5A3C")


@illustration(KIT + "MedalGold", (112, 128), metal=GOLD, ribbon=RED)
@illustration(KIT + "MedalSilver", (112, 128), metal=STEEL, ribbon=BLUE)
@illustration(KIT + "MedalBronze", (112, 128), metal=BRONZE, ribbon=LEAF)
def medal(d, metal, ribbon):
    """The face is blank, for the rank's number."""
    for _ in d.both_sides():
        d.solid("M2 26L28 16L42 58L27 55L18 68Z", ribbon, 4)
    d.solid(star(0, 0, 49, 42, 14, 5), metal)
    d.flat(circle(0, 0, 33), darker(metal, 0.32))
    d.flat(circle(0.5, 1.5, 31), d.gradient(lighter(metal, 0.45), metal))
    d.sparkle(-30, -32, 10, WHITE)


def grade_badge(d, grade):
    """Rank reads without colour: one chevron, two, a star, a star with wings, and a crown above those."""
    colour = GOLD if grade == "S" else GRADES[grade]
    if grade in "AS":
        for _ in d.both_sides():
            place(d, props.wing, 26, 6, 0.56, -26)
    with d.at(scale=0.82):
        d.solid(SHIELD, lighter(colour, 0.55))
    with d.at(scale=0.64):
        d.solid(SHIELD, RED if grade == "S" else colour)
    for y in {"D": (2,), "C": (-8, 10)}.get(grade, ()):
        d.tube(f"M-13 {y - 6}L0 {y + 4}L13 {y - 6}", CREAM, 6)
    if grade in "BAS":
        d.solid(star(0, 0, 22), CREAM if grade == "B" else AMBER, 3)
    if grade == "S":
        place(d, props.crown, 0, -40, 0.46)


for letter in GRADES:
    illustration(f"{KIT}GradeBadge_{letter}", (112, 104), grade=letter)(grade_badge)


@illustration(KIT + "CheckStamp", (176, 176))
def check_stamp(d):
    d.solid(star(0, 0, 58, 51, 16, 5), LEAF)
    d.line(circle(0, 0, 42), CREAM, 2.6, dash="6 6")
    with d.at(scale=1.1, turn=-6):
        d.tube(TICK, WHITE, 12)


@illustration(KIT + "NoticeDot", (56, 56))
def notice_dot(d):
    d.solid(circle(0, 0, 24), WHITE, 0)
    d.flat(circle(0, 0, 19), RED)
    d.flat(box(-3.5, -13, 7, 16, 3.5) + ellipse(0, 9.5, 3.8, 3.8), WHITE)
