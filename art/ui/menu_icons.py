"""Icons for the options and for the popups' small buttons."""

from ui import props
from ui.catalog import ICON, illustration
from ui.palette import (AMBER, BLUE, CORAL, CREAM, GOLD, INK, LEAF, ORANGE, PINK, RED, SKY, SLATE, STEEL, TEAL, VIOLET,
                        WHITE, WOOD)
from ui.props import place
from ui.shapes import HEART, SHIELD, UP_ARROW, arc, arc_arrow, box, circle, ellipse, paw, polygon

SMALL = (112, 112)
NOTES = "M-26-34L44-50V24C44 46 4 50 4 30C4 18 20 12 32 15V-22L-14-12V36C-14 58-54 62-54 42C-54 30-38 24-26 27Z"
SPEAKER = polygon([(-52, -19), (-28, -19), (6, -46), (6, 46), (-28, 19), (-52, 19)], 7)
SOUND_WAVES = arc(28, 55, 125) + arc(50, 48, 132)


# These two are tinted where they are used, so they are bare white shapes.
@illustration(ICON + "Audio", SMALL)
def music_glyph(d):
    d.flat(NOTES, WHITE)
    d.line(NOTES, WHITE, 4)


@illustration(ICON + "Sound", SMALL)
def sound_glyph(d):
    d.flat(SPEAKER, WHITE)
    d.line(SOUND_WAVES, WHITE, 10)


@illustration(ICON + "Music", SMALL)
def music(d):
    d.solid(NOTES, PINK)
    d.gloss(-40, 37, 6, 3)
    d.gloss(18, 25, 6, 3)


@illustration(ICON + "Speaker", SMALL)
def speaker(d):
    with d.painted(SPEAKER, ORANGE):
        d.solid(box(-60, -30, 32, 60), SLATE, 0)
    d.tube(SOUND_WAVES, SKY, 8)


@illustration(ICON + "Save", SMALL, turn=0, colour=LEAF)
@illustration(ICON + "Load", SMALL, turn=180, colour=ORANGE)
def cloud(d, turn, colour):
    d.solid("M-32 22C-62 22-62-16-36-18C-36-52 14-56 22-26C60-34 68 22 32 22Z", "#E4F4FF", 8)
    with d.at(0, 20, 0.64, turn):
        d.solid(UP_ARROW, colour)


@illustration(ICON + "Language", SMALL)
def globe(d):
    with d.painted(circle(0, 0, 50), SKY, 9):
        d.solid("M-50-30L-14-50Q4-34-10-24Q-24-20-18-8Q2-6-2 12Q-8 22-14 38Q-30 30-28 10Q-44 2-54-8Z", LEAF, 0)
        d.solid("M30-44Q14-28 22-18Q8-6 20 4Q32 4 28 22Q34 36 56 10V-30Z", LEAF, 0)
    d.gloss(-26, -30, 9, 4, -44)


@illustration(ICON + "Mail", SMALL)
def mail(d):
    with d.at(turn=-8):
        with d.painted(box(-52, -36, 104, 74, 10), CREAM):
            d.line("M-52 38L-12 0M52 38L12 0", WOOD, 3)
            d.solid("M-56-38L0 12L56-38Z", "#FFE3B3", 0)
        with d.at(0, 8, 0.72):
            d.solid(HEART, RED, 5)


@illustration(ICON + "Privacy", SMALL)
def privacy(d):
    d.solid(SHIELD, STEEL)
    with d.at(scale=0.76):
        d.solid(SHIELD, BLUE)
    d.tube("M-16 0L-4 13L17-14", WHITE, 8)


@illustration(ICON + "Restore", SMALL)
def restore(d):
    with d.at(mirror=True):
        d.solid(arc_arrow(38, 75, 345, 21), TEAL)


@illustration(ICON + "Gamepad", SMALL)
def gamepad(d):
    d.solid("M-30-32H30C52-32 62 18 56 32C48 46 32 34 22 18H-22C-32 34-48 46-56 32C-62 18-52-32-30-32Z", VIOLET, 8)
    d.tube("M-38-7H-18M-28-17V3", CREAM, 6)
    d.solid(circle(21, -1, 7), AMBER, 2)
    d.solid(circle(36, -13, 7), CORAL, 2)


@illustration(ICON + "Book", SMALL)
def book(d):
    with d.at(turn=-8):
        d.solid(box(-40, 20, 80, 32, 10), CREAM, 4)
        d.solid("M8 36H24V62L16 55L8 62Z", RED, 2)
        with d.painted("M-42-40Q-42-52-30-52H42V36H-30Q-40 36-42 44Z", BLUE):
            d.flat(box(-44, -54, 16, 100), "#2F66B4")
        d.solid(circle(7, -9, 23), GOLD, 4)
        d.flat(paw(7, -9, 29), INK)


@illustration(ICON + "Info", SMALL)
def light_bulb(d):
    d.tube("M-44-36l-7-5M44-36l7-5M-48-6h-8M48-6h8", AMBER, 5)
    d.solid(box(-15, 24, 30, 28, 10), STEEL, 4)
    d.solid("M-17 28C-17 12-35 6-35-18C-35-62 35-62 35-18C35 6 17 12 17 28Z", "#FFE36E", 8)
    d.line("M-6 26L-11-6L0 1L11-6L6 26", "#E08A1C", 3.5)
    d.line("M-14 39H14", INK, 2.5)
    d.gloss(-16, -31, 9, 4.5, -44)


@illustration(ICON + "Pencil", SMALL)
def pencil(d):
    with d.at(turn=42):
        with d.painted("M-17 28H17L0 62Z", "#FBE0B5", 3):
            d.flat(box(-20, 48, 40, 20), INK)
        d.solid(box(-17, -60, 34, 30, 11), PINK, 5)
        with d.painted(box(-17, -34, 34, 63), GOLD):
            d.line("M-6-34V30M6-34V30", "#DC8E1A", 2.5)
        d.solid(box(-19, -42, 38, 12, 4), STEEL, 3)


@illustration(ICON + "Gift", (160, 160))
def gift(d):
    for _ in d.both_sides():
        d.solid("M0-26C8-62 48-56 36-34Q28-24 0-26Z", GOLD, 5)
        d.flat("M8-30Q22-46 27-39Q24-31 8-30Z", "#CE7D16")
    for part in (box(-41, -8, 82, 60, 9), box(-49, -27, 98, 25, 8)):
        with d.painted(part, RED, 7):
            d.solid(box(-10, -40, 20, 110), GOLD, 0)
    d.solid(ellipse(0, -31, 10, 8), AMBER, 3)


@illustration(ICON + "NoAds")
def no_ads(d):
    d.solid(circle(0, 0, 48), CREAM, 0)
    d.solid(box(-31, -23, 62, 46, 9), BLUE)
    d.flat(polygon([(-10, -15), (17, 0), (-10, 15)], 4), WHITE)
    d.tube(circle(0, 0, 49) + "M-34 34L34-34", RED, 9)


@illustration(ICON + "PiggyBank", (208, 208))
def piggy_bank(d):
    place(d, props.gem, 2, -46, 0.44, 10)
    d.tube("M46 4C62 6 64-12 56-10C50-6 60 0 66-4", PINK, 3.5)
    for x in (-30, 14):
        d.solid(box(x, 30, 20, 25, 7), "#F27FA6", 4)
    d.solid(ellipse(0, 8, 52, 40), "#FFA5C2", 10)
    d.solid("M-36-16Q-42-34-36-42Q-20-38-14-24Z", "#F27FA6", 3)
    d.solid(ellipse(-50, 12, 12, 15), "#F27FA6", 4)
    d.flat(ellipse(-54, 12, 1.8, 4) + ellipse(-47, 12, 1.8, 4) + ellipse(-27, -1, 4, 5.5), INK)
    d.flat(circle(-28, -3, 1.6), WHITE)
    d.flat(ellipse(-21, 15, 8, 5), CORAL, 0.55)
    d.line("M-6-22Q6-25 18-20", INK, 5)
    d.flat(paw(20, 12, 26), WHITE, 0.6)
    d.sparkle(38, -44, 10)
