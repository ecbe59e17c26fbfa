"""The larger pictures that crown popups and the stage cover."""

from ui import cats, props
from ui.catalog import KIT, ORNAMENT, illustration
from ui.palette import AMBER, CREAM, DEEP_INK, GINGER, GOLD, INK, LEAF, PINK, RED, SKY, TEAL, WHITE, darker, lighter
from ui.props import place
from ui.shapes import box, circle, ellipse, flower, paw, polar, star


@illustration(ORNAMENT + "Cactus", (216, 355))
def cactus(d):
    d.tube("M-20 22Q-46 24-46-2V-14", LEAF, 19)
    d.tube("M20 6Q46 8 46-18V-34", LEAF, 19)
    with d.painted("M-28 66V-44C-28-88 28-88 28-44V66Z", LEAF, 9):
        d.line("M-14 66V14M0 66V18M14 66V14M-13-48Q-12-64-5-72M13-48Q12-64 5-72", darker(LEAF, 0.3), 2.2, 0.7)
    d.line("M-58-8l-6-3M-55 18l-6 4M58-26l6-3M57 0l6 3M-31-52l-6-3M31-56l6-4M31 36l6 1M-31 44l-6 1", INK, 2.2)
    for _ in d.both_sides():
        d.flat(ellipse(12, -28, 5, 6.5), DEEP_INK)
        d.line("M5-37L19-42", DEEP_INK, 3)
        d.flat(ellipse(19, -18, 5, 3), "#FF7F86", 0.7)
    d.flat(circle(-13.5, -30, 2) + circle(10.5, -30, 2), WHITE)
    d.line("M-6-17Q1-11 8-19", DEEP_INK, 2.6)
    d.solid("M-30-6Q0 2 30-6Q24 12 0 24Q-24 12-30-6Z", RED, 4)
    d.flat(circle(-11, 6, 2) + circle(0, 13, 2) + circle(11, 6, 2), CREAM)
    d.solid(flower(12, -80, 18), PINK, 3)
    d.solid(circle(12, -80, 5.5), AMBER, 0)
    with d.painted("M-36 68H36L30 102Q29 108 22 108H-22Q-29 108-30 102Z", "#E0834E"):
        d.flat(paw(0, 90, 24), CREAM, 0.85)
    d.solid(box(-42, 56, 84, 18, 7), "#EE9860", 4)


@illustration(ORNAMENT + "SleepyCat", (294, 240))
def sleepy_cat(d):
    with d.painted(box(-76, 26, 152, 32, 16), "#7FA6E8"):
        d.line("M-62 46H62", WHITE, 2, 0.6, dash="5 6")
    with d.painted("M-30 36C-40-36 66-44 66 16Q66 38 40 38Z", GINGER, 8):
        d.flat("M18-26L22-4L29-26ZM38-22L36 0L48-16ZM56-10L47 8L64 0Z", darker(GINGER, 0.34))
    d.tube("M60 22C62 42 34 42 16 37", GINGER, 12)
    with d.at(-28, 4, 0.78, -10):
        cats.head(d, asleep=True)
    for x in (-50, -10):
        d.solid(ellipse(x, 35, 12, 8), CREAM, 3)
    d.solid("M50-76C30-74 26-44 48-38Q62-36 70-48C52-44 42-62 50-76Z", AMBER, 3)
    d.sparkle(16, -54, 8)
    d.sparkle(70, -68, 6)


def halo(d):
    d.tube(ellipse(0, -62, 24, 7), AMBER, 5)


@illustration(ORNAMENT + "AngelCat", (240, 216))
def angel_cat(d):
    for _ in d.both_sides():
        place(d, props.wing, 30, 54, 1.05)
    cats.sitting(d, cats.Costume("#FFF8EE", None, SKY, "#D9EEFF", SKY, halo))


@illustration(KIT + "CatEmblem", (560, 400))
def cat_emblem(d):
    for _ in d.both_sides():
        place(d, props.blaster, 88, -6, 0.62, -52)
    d.solid(circle(0, 0, 72), GOLD)
    for angle in range(0, 360, 20):
        d.flat(circle(*polar(66, angle), 1.8), "#C97F18")
    with d.painted(circle(0, 0, 60), TEAL, 0):
        for angle in range(0, 360, 30):
            with d.at(turn=angle):
                d.flat("M0 0L-9-70H9Z", lighter(TEAL, 0.45))
        d.solid(ellipse(0, 66, 42, 34), "#6FA85A")
    with d.at(0, 0, 0.98):
        cats.bandana(d)
        cats.head(d)
        cats.goggles(d)
    for _ in d.both_sides():
        d.solid("M44 58L84 50L76 66L88 80L48 86Z", darker(RED), 3)
    d.solid("M-60 52Q0 70 60 52V76Q0 94-60 76Z", RED, 5)
    for x, y, size in ((-28, 71, 8), (0, 74, 10), (28, 71, 8)):
        d.flat(star(x, y, size), AMBER)
    for x in (-46, 46):
        d.solid(ellipse(x, 52, 13, 11), GINGER, 4)
        d.line(f"M{x - 4} 55v6M{x + 4} 55v6", INK, 2)
