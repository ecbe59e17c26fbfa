"""The six fish and their tank. Every fish is drawn facing left; the second and third are baked mirrored."""

import random

from ui.catalog import FEATURE, illustration, plate
from ui.palette import (AMBER, BLUE, CORAL, CREAM, DEEP_INK, GOLD, INK, ORANGE, PINK, RED, TEAL, VIOLET, WHITE, darker,
                        mix)
from ui.shapes import box, circle, ellipse, paw, star

WATER = "#2C8FCB"


def face(d, x, y, mouth):
    d.solid(circle(x, y, 9), WHITE, 0)
    d.flat(circle(x - 1.5, y, 5.6), DEEP_INK)
    d.flat(circle(x - 3.2, y - 2.2, 2), WHITE)
    d.flat(ellipse(x + 5, y + 15, 6, 3.5), "#FF6F7E", 0.55)
    d.line(f"M{mouth} {y + 13}q5 5 10 1", INK, 2.4)


def fin(d, x, y, colour):
    d.solid(f"M{x} {y}q14-8 20-1q-1 13-12 12q-6-3-8-11Z", colour, 3)


def goldfish(d):
    with d.painted("M24 0C36-34 58-40 68-30C68-14 56-8 52 0C58 8 68 16 66 32C52 40 34 30 24 0Z", CORAL):
        d.line("M34-4L58-26M34 5L57 26", CREAM, 2, 0.7)
    d.solid("M-20-26Q0-54 22-38L20-16Z", CORAL, 4)
    d.solid("M-10 26Q0 46 16 40L14 20Z", CORAL, 3)
    with d.painted(ellipse(-8, 0, 44, 33), ORANGE, 8):
        d.flat(ellipse(-14, 30, 38, 17), "#FFE2A0")
        d.line("M4-20q7 6 0 12M16-13q7 6 0 12M20 2q6 6 0 11", darker(ORANGE), 2)
    fin(d, -8, 7, CORAL)
    face(d, -29, -7, -47)


def clownfish(d):
    d.solid("M34 0L56-24C72-14 72 14 56 24Z", "#FF7A33")
    d.solid("M-22-24Q-8-46 8-32Q24-42 32-14Z", "#FF7A33", 4)
    with d.painted("M-56 2C-50-36 20-40 44-6V8C20 38-48 38-56 2Z", "#FF7A33", 8):
        d.solid("M-24-40Q-8 0-24 40H-10Q6 0-10-40Z", WHITE, 0)
        d.solid("M16-40Q6 0 18 40H30Q20 0 28-40Z", WHITE, 0)
    fin(d, -8, 8, AMBER)
    face(d, -33, -6, -51)


def mackerel(d):
    d.solid("M38 0L68-28Q60 0 68 28Z", AMBER, 4)
    d.solid("M-14-20L6-42Q10-28 26-14Z", AMBER, 3)
    d.solid("M6 18L20 34L26 12Z", AMBER, 3)
    with d.painted("M-62 2C-42-34 16-32 48-4V4C16 32-42 34-62 2Z", BLUE):
        d.flat("M-64 6Q0-2 50 2V40H-64Z", "#E4F3FB")
        d.line("M-14-24q7 8 0 17M0-24q7 8 0 17M14-20q6 7 0 14M27-14q5 5 0 10", "#27569E", 3.2)
    fin(d, -16, 6, AMBER)
    face(d, -37, -5, -54)


def pufferfish(d):
    d.solid("M36 0L60-18Q68 0 60 18Z", ORANGE, 4)
    d.solid(star(-4, 0, 54, 37, 14, 2), "#F2B94A", 0)
    with d.painted(circle(-4, 0, 41), AMBER, 8):
        d.flat(ellipse(-8, 34, 46, 26), CREAM)
        d.flat(circle(4, -26, 4) + circle(19, -16, 3.5) + circle(4, -11, 3) + circle(-12, -30, 3), "#C98A32")
    fin(d, 4, 5, ORANGE)
    face(d, -23, -9, -41)


def angelfish(d):
    d.solid("M26 0L54-20Q48 0 54 20Z", PINK, 4)
    d.solid("M-22-22Q4-58 38-56Q20-34 24 0Q20 34 38 56Q4 58-22 22Z", PINK, 5)
    with d.painted("M-52 2C-28-44 18-42 34 0C18 42-28 44-52 2Z", VIOLET, 8):
        d.line("M-8-36Q2 0-8 36M12-30Q20 0 12 30", "#FFE98F", 6)
    fin(d, -10, 7, PINK)
    face(d, -26, -6, -44)


def royal_koi(d):
    d.solid("M32 0C44-30 62-34 70-26Q56-10 58 0Q56 10 70 26C62 34 44 30 32 0Z", TEAL)
    d.solid("M-4-24Q16-44 32-12Z", TEAL, 3)
    d.solid("M-40-22L-44-44L-33-37L-26-50L-19-37L-8-44L-12-22Z", GOLD, 3)
    with d.painted("M-56 4C-56-36 14-38 42-5V5C14 36-54 40-56 4Z", "#FFF9EE", 8):
        d.flat(ellipse(-8, -22, 17, 19) + ellipse(25, 4, 12, 14), RED)
    fin(d, -14, 9, TEAL)
    face(d, -34, -5, -51)


def fish(d, species, faces_right):
    with d.at(mirror=faces_right):
        species(d)


for number, kind in enumerate((goldfish, clownfish, mackerel, pufferfish, angelfish, royal_koi)):
    illustration(f"{FEATURE}Fish_{number:02}", (192, 144), species=kind, faces_right=number in (1, 2))(fish)


def seaweed(d, x, y, height, colour):
    for lean, share in ((-20, 0.65), (18, 0.8), (0, 1)):
        with d.at(x, y, turn=lean):
            step = height * share / 3
            d.flat(f"M-6 0q-26{-step / 2} -4{-step}t0{-step}t12{-step}q-4 {step / 2} 14 {step}t2 {step}t-10 {step}Z",
                   d.gradient(mix(colour, WHITE, 0.25), colour))


def coral(d, x, y, scale, colour):
    branches = "M0 0V-50M0-20Q-34-24-34-62M0-32Q30-36 30-76M0-50Q-10-66-6-92M-32-46Q-52-50-54-68M28-54Q50-56 52-72"
    with d.at(x, y, scale):
        d.line(branches, mix(colour, "#274A86", 0.45), 19 * scale)
        d.line(branches, colour, 13 * scale)


def sunken_castle(d):
    stone, shade = "#6DAFD4", "#3577AE"
    d.flat("M-90 0V-130h14v14h16v-14h14V-70H46V-170h14v14h16v-14h14V0Z", stone)
    d.flat("M-46-66L-40-112L-18-92H18L40-112L47-66Z", stone)
    d.flat("M-22 0V-26C-22-56 22-56 22-26V0Z" + box(-75, -98, 14, 26, 7) + box(61, -132, 14, 26, 7), shade)
    d.flat(paw(0, -70, 26), shade)


@plate(FEATURE + "AquariumBackdropSquare", (768, 768))
def tank(d, w, h):
    scatter = random.Random(7)
    d.flat(box(0, 0, w, h), d.gradient("#8BE3EE", "#45B4DF", WATER, "#2670B4"))
    for x, width in ((90, 50), (230, 90), (420, 44), (560, 80), (730, 50)):
        d.flat(f"M{x} 0h{width}l{width - 130} 600h{-width * 2}Z", d.gradient((WHITE, 0.26), (WHITE, 0)))
    d.flat("M0 0H768V26" + "q-32 20-64 0t-64 0" * 6 + "Z", WHITE, 0.35)
    d.flat("M0 560Q70 470 150 560T330 590T540 560T768 520V768H0Z", "#3A8CC6")
    with d.at(500, 682, 1.15):
        sunken_castle(d)
    for x, height in ((150, 210), (290, 140), (660, 240)):
        seaweed(d, x, 680, height, "#2C9CA8")
    d.flat("M0 660Q140 620 320 655T768 640V768H0Z", "#C5CDA8")
    d.flat("M0 700Q200 660 420 692T768 676V768H0Z", d.gradient("#F8E3AA", "#E5C183"))
    seaweed(d, 78, 730, 320, "#3DB56E")
    seaweed(d, 700, 724, 290, "#3DB56E")
    coral(d, 180, 716, 1.15, "#FF8F9E")
    coral(d, 612, 716, 0.9, "#FFB45E")
    for x, y, radius in ((100, 730, 46), (152, 744, 26), (672, 734, 42), (628, 748, 20)):
        d.flat(ellipse(x, y, radius, radius * 0.62), "#7480AC")
        d.flat(ellipse(x - 4, y - 6, radius * 0.84, radius * 0.44), "#99A6CC")
    for _ in range(34):
        d.flat(ellipse(scatter.uniform(190, 600), scatter.uniform(706, 764), scatter.uniform(3, 7), 3), "#CDA468", 0.7)
    with d.at(400, 730, turn=18):
        d.flat(star(0, 3, 28, 13), "#C9554F")
        d.flat(star(0, 0, 28, 13), CORAL)
    for _ in range(26):
        x, y = scatter.choice((110, 370, 660)) + scatter.uniform(-34, 34), scatter.uniform(70, 560)
        radius = scatter.uniform(4, 12)
        d.flat(circle(x, y, radius), WHITE, 0.14)
        d.line(circle(x, y, radius), WHITE, 1.6, 0.5)
        d.flat(circle(x - radius / 3, y - radius / 3, radius / 4), WHITE, 0.7)
