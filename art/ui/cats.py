"""The cat: its face, and the twelve costumes that serve as skins and as pets."""

from dataclasses import dataclass
from typing import Callable

from ui import props
from ui.catalog import FEATURE, ICON, KIT, illustration, plate
from ui.palette import (AMBER, BLUE, CREAM, DARK_WOOD, DEEP_INK, GINGER, GOLD, INK, LEAF, ORANGE, PAD, PINK, RED, SKY,
                        SLATE, STEEL, TEAL, VIOLET, WHITE, WOOD, darker, lighter)
from ui.props import place
from ui.shapes import box, circle, ellipse, flower, polar, star

HEAD = ("M0-36C26-36 44-24 47-2L54 6L48 10L52 18L44 20C36 34 18 38 0 38"
        "C-18 38-36 34-44 20L-52 18L-48 10L-54 6L-47-2C-44-24-26-36 0-36Z")


def tabby(d, fur):
    stripe = darker(fur, 0.34)
    d.flat("M-4-38H4L2-18Q0-15-2-18Z", stripe)
    for _ in d.both_sides():
        d.flat("M10-38H18L13-22Q11-20 10-23ZM56-8L38-3L56 1ZM56 5L40 8L54 13Z", stripe)


def calico(d, _fur):
    d.flat(ellipse(-32, -22, 28, 27), ORANGE)
    d.flat(ellipse(36, -28, 25, 21), "#6A5048")


def blaze(d, _fur):
    d.flat("M0-18C6-4 12 10 48 20V44H-48V20C-12 10-6-4 0-18Z", CREAM)


def points(d, _fur):
    d.flat(ellipse(0, 10, 42, 36), d.gradient("#96694E", ("#96694E", 0.85), ("#96694E", 0), radial=True))


def face(d, iris, asleep):
    for _ in d.both_sides():
        d.flat(ellipse(32, 17, 8, 5), "#FF7F86", 0.5)
        if asleep:
            d.line("M12 3Q21 12 30 3", DEEP_INK, 3.2)
        else:
            d.flat(ellipse(21, 2, 9.5, 11), DEEP_INK)
            d.flat(ellipse(21, 4, 7.3, 7.8), iris)
            d.flat(ellipse(21, 1, 5.8, 7.6), DEEP_INK)
        d.line("M0 15V18C2 25 10 24 11 19", DEEP_INK, 2.4)
        d.line("M42 13L60 10M41 19L58 22", INK, 1.8)
    if not asleep:
        d.flat("".join(circle(x - 3, -3, 3.6) + circle(x + 3.5, 6, 1.6) for x in (-21, 21)), WHITE)
    d.flat("M-5.5 10Q0 8 5.5 10Q4 16 0 16.5Q-4 16-5.5 10Z", "#F0687A")


def head(d, fur=GINGER, markings=tabby, iris="#7BCB55", asleep=False):
    for _ in d.both_sides():
        d.solid("M12-32Q26-54 42-58Q51-40 44-12Z", fur, 4)
        d.flat("M23-33Q31-45 39-48Q43-38 40-25Z", PAD)
    with d.painted(HEAD, fur, 7):
        d.flat(ellipse(0, 24, 21, 16), lighter(fur, 0.75))
        if markings:
            markings(d, fur)
    face(d, iris, asleep)


def bandana(d, colour=RED):
    d.solid("M-32 30Q0 42 32 30Q26 50 0 62Q-26 50-32 30Z", colour, 5)
    d.flat(circle(-13, 46, 2.2) + circle(0, 52, 2.2) + circle(13, 46, 2.2), CREAM)


def goggles(d):
    d.tube("M-42-20Q0-36 42-20", DARK_WOOD, 6)
    for x in (-15, 15):
        d.solid(circle(x, -30, 14), GOLD, 3)
        d.solid(circle(x, -30, 9), SKY, 3)
        d.gloss(x - 3, -33, 3.5, 2)


def cowboy_hat(d):
    with d.painted("M-25-30C-26-66-12-68 0-61C12-68 26-66 25-30Z", WOOD):
        d.flat(box(-30, -44, 60, 9), DARK_WOOD)
    d.solid("M-58-42Q-40-32 0-35Q40-32 58-42C56-16 20-19 0-19C-20-19-56-16-58-42Z", WOOD, 4)
    d.solid(star(0, -45, 9), GOLD, 0)


def chef_hat(d):
    d.solid("M-24-36C-50-44-38-72-18-66C-12-82 12-82 18-66C38-72 50-44 24-36Z", WHITE)
    d.solid(box(-26, -42, 52, 17, 5), WHITE, 4)
    d.line("M-11-56L-9-47M11-56L9-47", "#C9B5A5", 2.4)


def pirate_hat(d):
    d.line("M-44-18L46 12", DEEP_INK, 3)
    d.solid(ellipse(21, 3, 12, 12), "#453A4C", 3)
    with d.painted("M-56-26Q-36-36-30-54Q0-80 30-54Q36-36 56-26Q0-14-56-26Z", "#453A4C"):
        d.line("M-56-29Q0-18 56-29", GOLD, 4)
    d.line("M-10-46H10M-3-52V-40M4-51V-41M10-46L17-52M10-46L17-40", CREAM, 2.6)
    d.flat("M-8-54V-38L-21-46Z", CREAM)


def wizard_hat(d):
    with d.painted("M-28-30Q-16-70 6-82Q28-84 36-66Q22-72 18-64L28-30Z", VIOLET):
        d.flat(box(-32, -42, 64, 9), GOLD)
        d.flat(star(0, -56, 9), AMBER)
    d.solid("M-54-24Q0-46 54-24Q0-12-54-24Z", VIOLET, 4)


def sailor_cap(d):
    with d.at(0, -32, turn=-8):
        d.solid("M-26 0C-50-14-32-30 0-30C32-30 50-14 26 0Z", WHITE)
        d.solid(box(-29, -6, 58, 13, 5), "#33589E", 3)
        d.solid(circle(0, -15, 6.5), GOLD, 2)


def ninja_band(d):
    d.solid("M42-22Q58-40 68-32Q60-24 48-19Q64-20 66-6Q52-6 42-16Z", RED, 3)
    d.solid("M-41-27Q0-36 41-27L46-13Q0-21-46-13Z", RED, 4)
    d.solid(box(-15, -32, 30, 15, 4), STEEL, 3)
    d.flat(star(0, -24.5, 6, 2.2, 4, 0), INK)


def flower_wreath(d):
    d.tube("M-40-22Q0-42 40-22", LEAF, 5)
    for x, y, colour in ((-34, -25, WHITE), (34, -25, WHITE), (-16, -33, PINK), (16, -33, PINK), (0, -37, SKY)):
        d.solid(flower(x, y, 12), colour, 2)
        d.flat(circle(x, y, 3.6), GOLD)


def viking_helmet(d):
    for _ in d.both_sides():
        d.solid("M26-42Q50-42 52-68C70-44 56-24 32-26Z", CREAM, 4)
    d.solid("M-38-24C-36-66 36-66 38-24Z", STEEL)
    d.solid(box(-5, -58, 10, 34, 3), WOOD, 2)
    d.solid(box(-42, -29, 84, 13, 6), WOOD, 3)
    d.flat("".join(circle(x, -22.5, 2.2) for x in (-30, -15, 0, 15, 30)), AMBER)


def space_helmet(d):
    d.tube("M{} {}L{} {}".format(*polar(62, 30, 0, -8), *polar(74, 30, 0, -8)), STEEL, 3)
    d.solid(circle(*polar(77, 30, 0, -8), 6), RED, 2)
    d.flat(ellipse(0, -10, 64, 56), SKY, 0.2)
    d.tube(ellipse(0, -10, 64, 56), "#DDF3FF", 2.5)
    d.line("M-52-22Q-46-46-22-55", WHITE, 5, 0.85)
    d.solid(box(-34, 37, 68, 13, 6), ORANGE, 3)


def headphones(d):
    d.tube("M-47-6C-46-56 46-56 47-6", PINK, 7)
    for _ in d.both_sides():
        d.solid(box(41, -17, 19, 36, 9), PINK, 4)
        d.flat(box(50, -8, 5, 18, 2.5), CREAM)


def royal_crown(d):
    place(d, props.crown, 0, -46, 0.56)


@dataclass
class Costume:
    fur: str
    markings: Callable | None
    iris: str
    coat: str
    scarf: str
    hat: Callable


COSTUMES = (
    Costume(GINGER, tabby, "#7BCB55", "#6FA85A", RED, goggles),
    Costume("#D9A877", tabby, AMBER, "#5B86C4", AMBER, cowboy_hat),
    Costume("#FFF8EE", calico, "#7BCB55", WHITE, RED, chef_hat),
    Costume("#AEB4C2", tabby, AMBER, RED, CREAM, pirate_hat),
    Costume("#6B6279", None, AMBER, VIOLET, GOLD, wizard_hat),
    Costume("#F8E7CC", points, SKY, WHITE, BLUE, sailor_cap),
    Costume("#615A68", blaze, "#7BCB55", "#45496B", SLATE, ninja_band),
    Costume("#FFE3E6", None, TEAL, LEAF, PINK, flower_wreath),
    Costume("#F08B4A", blaze, SKY, DARK_WOOD, CREAM, viking_helmet),
    Costume("#9DB3D6", None, AMBER, "#EEF2F8", STEEL, space_helmet),
    Costume("#9C7358", blaze, VIOLET, TEAL, AMBER, headphones),
    Costume("#FFFDF6", None, SKY, "#C93A4E", GOLD, royal_crown),
)


def sitting(d, costume):
    d.tube("M24 74C52 78 60 60 52 46", costume.fur, 10)
    with d.painted("M-24 28C-38 46-40 70-32 80H32C40 70 38 46 24 28Z", costume.coat):
        d.line("M0 50V80", darker(costume.coat, 0.5), 2)
    for _ in d.both_sides():
        d.solid(ellipse(19, 79, 14, 9), costume.fur, 3)
        d.line("M15 81v5M23 81v5", INK, 1.8)
        d.solid(circle(29, 57, 9), costume.fur, 3)
    bandana(d, costume.scarf)
    head(d, costume.fur, costume.markings, costume.iris)
    costume.hat(d)


for number, outfit in enumerate(COSTUMES):
    illustration(f"{FEATURE}CatSkin_{number:02}", (192, 208), costume=outfit)(sitting)


@illustration(ICON + "Cat", (160, 160))
def portrait(d):
    bandana(d)
    head(d)


@plate(KIT + "WindowIcon", (128, 128))
def window_icon(d, w, h):
    d.solid(box(5, 5, w - 10, h - 10, 28), SKY)
    with d.at(w / 2, h / 2 + 3, scale=0.92):
        bandana(d)
        head(d)
