"""Objects that appear in more than one picture. Each is drawn around the origin, about 100 units across."""

from ui.palette import (AMBER, CREAM, DARK_WOOD, GOLD, INK, ORANGE, RED, SKY, SLATE, STEEL, TEAL, WHITE, darker,
                        lighter, mix)
from ui.shapes import BOLT, box, circle, cog, paw, polygon, star


def coin(d):
    d.solid(circle(0, 0, 50), GOLD, 8)
    d.flat(circle(0, 0, 37), "#E0921C")
    d.flat(circle(0.8, 2, 35), "#FBB424")
    d.flat(paw(0.5, 2.5, 50), "#CE7D16")
    d.flat(paw(0, -0.5, 50), "#FFF0A8")
    d.gloss(-29, -31, 9, 3.5, -44)


def gem(d, colour=SKY):
    outline = polygon([(-30, -40), (30, -40), (54, -10), (0, 50), (-54, -10)], 5)
    deep = mix(colour, "#2540A8", 0.45)
    facets = (("M-30-40L-22-10H-56Z", lighter(colour, 0.5)), ("M-30-40H0L-22-10Z", lighter(colour, 0.25)),
              ("M0-40L22-10H-22Z", lighter(colour, 0.75)), ("M0-40H30L22-10Z", lighter(colour, 0.35)),
              ("M-56-10H-22L0 52Z", mix(colour, deep, 0.35)), ("M-22-10H22L0 52Z", lighter(colour, 0.15)),
              ("M22-10H56L0 52Z", deep))
    with d.painted(outline, colour, 0):
        for facet, tone in facets:
            d.flat(facet, tone)
        d.flat("M-14-5H-5L-3 20Z", WHITE, 0.6)


def sword(d):
    with d.painted("M0-66L19-44V20H-19V-44Z", "#E6EFF7", 0):
        d.flat("M0-66H20V20H0Z", "#A9BBD2")
        d.line("M-8-42V-8", WHITE, 3.5)
    with d.painted(box(-7.5, 26, 15, 26, 3), RED, 4):
        d.line("M-8 38L8 35M-8 46L8 43", darker(RED, 0.5), 2)
    d.solid(circle(0, 56, 10), GOLD, 4)
    d.solid("M-30 14Q0 20 30 14Q37 21 30 29Q0 34-30 29Q-37 21-30 14Z", GOLD, 5)
    d.solid(circle(0, 24, 7), RED, 3)


def bolt(d):
    with d.painted(BOLT, AMBER, 7):
        d.line("M-3-44L-18-4", WHITE, 3.5, 0.8)


def blaster(d):
    d.tube("M-12 10V22Q-12 27-4 27H4Q12 26 12 10", SLATE, 4)
    with d.painted(polygon([(-40, 0), (-10, 0), (-20, 52), (-53, 48)], 9), DARK_WOOD):
        d.flat(paw(-32, 31, 18), AMBER)
    d.solid(polygon([(-48, -42), (-34, -40), (-26, -26), (-44, -24)], 4), SLATE, 3)
    d.solid(polygon([(30, -26), (36, -40), (44, -40), (44, -26)], 3), RED, 3)
    d.solid(box(16, -27, 38, 30, 4), STEEL)
    d.solid(box(48, -33, 16, 42, 7), ORANGE)
    with d.painted(box(-52, -33, 80, 46, 17), TEAL, 8):
        d.flat(box(8, -34, 8, 50), CREAM)
        d.line("M-38-24H-6", WHITE, 3.5, 0.8)
    d.solid(star(-20, -8, 13), AMBER, 2)


def gear(d, colour=STEEL):
    d.solid(cog(54, 40, 8, 5), colour, 7)
    d.solid(circle(0, 0, 25), mix(colour, SLATE, 0.45), 0)
    d.flat(paw(0, 0, 34), CREAM)


def crown(d):
    d.solid(polygon([(-40, 26), (-50, -22), (-22, -2), (0, -36), (22, -2), (50, -22), (40, 26)], 4), GOLD)
    for x, y in ((-49, -24), (0, -37), (49, -24)):
        d.solid(circle(x, y, 7.5), AMBER, 3)
    d.solid(box(-43, 18, 86, 16, 7), "#F2A626", 4)
    d.solid(polygon([(0, -10), (10, 2), (0, 14), (-10, 2)], 2), RED, 3)


def wing(d, colour=WHITE):
    """Its root is at the origin and it spreads to the right."""
    d.solid("M0 4C4-22 28-38 56-42C62-30 56-20 48-16C54-8 46 2 36 2C38 12 26 20 16 16Q4 18 0 4Z", colour, 5)
    d.line("M48-16Q36-11 28-11M36 2Q26 4 20 1", INK, 2.2, 0.7)


def clock(d, colour=RED):
    for _ in d.both_sides():
        d.tube("M24 36L34 50", SLATE, 7)
        with d.at(30, -38, turn=38):
            d.solid("M-18 6C-18-20 18-20 18 6Z", GOLD, 4)
    d.solid(circle(0, 2, 46), colour)
    d.solid(circle(0, 2, 34), CREAM, 0)
    d.line("M0-26v3M0 30v-3M-28 2h3M28 2h-3", DARK_WOOD, 3)
    with d.at(0, 2):
        d.line("M0-18V0L14 9", INK, 5)
    d.flat(circle(0, 2, 4.5), colour)


def place(d, prop, x, y, scale=1, turn=0, **arguments):
    with d.at(x, y, scale, turn):
        prop(d, **arguments)
