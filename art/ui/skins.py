"""Buttons, cards, panels, bars and ribbons. Whatever is nine-sliced keeps its detail inside its borders."""

from ui.catalog import KIT, SKIN, plate
from ui.palette import AMBER, CREAM, DARK_WOOD, DEEP_INK, GOLD, GRADES, INK, WHITE, WOOD, darker, lighter, mix
from ui.shapes import box, circle, paw, polygon

OUTLINE = 5
SMALL_RADIUS = 18
RADIUS = 26
LARGE_RADIUS = 44
DROP = 4
LIP = 11
NIGHT_WOOD = "#4B3026"


def inset(width, height, radius, amount, bottom=0, top=0):
    return box(amount, amount + top, width - 2 * amount, height - 2 * amount - bottom - top, max(radius - amount, 4))


def slab(d, w, h, radius, colour, lip, ink=INK, sheen=0.1):
    """An outlined block on its shadow, with a lit top edge and a darker lip. Returns the face's outline."""
    d.flat(box(0, DROP, w, h - DROP, radius), DEEP_INK, 0.3)
    d.flat(box(0, 0, w, h - DROP, radius), ink)
    d.flat(inset(w, h, radius, OUTLINE, DROP), darker(colour, 0.32))
    face = inset(w, h, radius, OUTLINE, DROP + lip)
    d.flat(face, lighter(colour, 0.55))
    d.flat(inset(w, h, radius, OUTLINE, DROP + lip, top=4), d.gradient(lighter(colour, sheen), colour))
    return face


def button(d, w, h, colour):
    slab(d, w, h, RADIUS, colour, LIP, sheen=0.24)
    d.gloss(20, 19, 7, 4, opacity=0.85)


def card(d, w, h, colour):
    slab(d, w, h, RADIUS, colour, 6)
    d.line(inset(w, h, RADIUS + 1, 13, DROP + 6, top=1), lighter(colour, 0.5), 2.5, 0.55)


def panel(d, w, h, colour, radius=LARGE_RADIUS):
    slab(d, w, h, radius, colour, 8, sheen=0)


def well(d, w, h, colour, radius=RADIUS, rim=None):
    """A hollow: shaded under its top edge, with light caught along the bottom."""
    d.flat(box(0, 3, w, h - 3, radius), WHITE, 0.3)
    d.flat(box(0, 0, w, h - 3, radius), rim or darker(colour, 0.3))
    d.flat(inset(w, h, radius, 3, 3), darker(mix(colour, DEEP_INK, 0.12), 0.1))
    d.flat(inset(w, h, radius, 3, 3, top=6), colour)


BUTTONS = {"Cream": "#FBE9C8", "Coral": "#F26F62", "Yellow": "#FFC233", "Green": "#5FD053", "Pink": "#F57FB2",
           "Cyan": "#45B9E3", "Gray": "#B3A79B"}
CARDS = {"Cream": "#FFFAF0", "Cyan": "#7FD3DF", "Purple": "#5B3B63", "Pink": "#E8708F", "Yellow": "#F6C453",
         "Gray": "#CFC8BF"}
PANELS = {"Tan": "#FFF9F0", "Peach": "#FFE9C6", "Yellow": "#FFEDB4", "Gold": "#F6D68C"}
RANKING_ROWS = {"Gold": "#D9A34A", "Orange": "#D48844", "Self": "#55B956"}

for name, tone in BUTTONS.items():
    plate(f"{SKIN}Button{name}", (80, 84), (30, 38, 30, 30), colour=tone)(button)
for name, tone in {"Go": BUTTONS["Green"], "No": BUTTONS["Coral"], "Yes": BUTTONS["Cyan"]}.items():
    plate(f"{KIT}Button{name}", (260, 104), (30, 38, 30, 30), colour=tone)(button)
for name, tone in CARDS.items():
    plate(f"{SKIN}Card{name}", (80, 88), (30, 38, 30, 30), colour=tone)(card)
for name, tone in PANELS.items():
    plate(f"{SKIN}PanelFlat{name}", (108, 116), (48, 56, 48, 48), colour=tone)(panel)
for name, tone in RANKING_ROWS.items():
    plate(f"{SKIN}RankingRow{name}", (80, 88), (30, 38, 30, 30), colour=tone)(card)
plate(SKIN + "PanelPale", (80, 84), (32, 40, 32, 32), colour="#FFFCF5", radius=30)(panel)
plate(SKIN + "RankingTabActive", (80, 84), (30, 38, 30, 30), colour="#FFB92E")(button)
plate(SKIN + "RankingTabInactive", (80, 84), (30, 38, 30, 30), colour="#A57A52")(button)
plate(SKIN + "UpgradeCard", (64, 72), (24, 32, 24, 24), colour="#E9BC74", radius=SMALL_RADIUS)(panel)
plate(SKIN + "CardRewardFlat", (72, 76), 32, colour="#D3A468")(well)
plate(SKIN + "ProgressTrack", (64, 48), 22, colour="#8A6647", radius=20, rim=DEEP_INK)(well)
plate(KIT + "Well", (72, 76), 32, colour="#F0DAB2")(well)
plate(KIT + "WellDark", (72, 76), 32, colour="#5E3D2A", rim=DEEP_INK)(well)
plate(KIT + "BarTrack", (48, 40), 18, colour="#4A2E1E", radius=SMALL_RADIUS, rim=DEEP_INK)(well)
plate(KIT + "CurrencyBackplate", (288, 72), 34, colour="#38221A", radius=34, rim="#8A6040")(well)
plate(KIT + "CardWood", (80, 88), (30, 38, 30, 30), colour="#A06C40")(card)
for name, tone in {"Enabled": "#62B552", "Selected": "#F2AE3A", "Disabled": "#73584A"}.items():
    plate(f"{KIT}UpgradePanel{name}", (80, 88), (30, 38, 30, 30), colour=tone)(card)


@plate(SKIN + "PillFlat", (40, 40), 17, radius=16)
@plate(KIT + "PillRound", (68, 68), 33, radius=32)
@plate(KIT + "Circle", (128, 128), radius=64)
def blank(d, w, h, radius):
    d.flat(box(0, 0, w, h, radius), WHITE)


@plate(SKIN + "PillCream", (68, 64), 30, colour="#FFFAEF", ink=INK)
@plate(KIT + "PillDark", (68, 64), 30, colour="#5C3A25", ink=DEEP_INK)
def pill(d, w, h, colour, ink):
    d.flat(box(0, 0, w, h, 30), ink)
    d.flat(inset(w, h, 30, 4), mix(colour, WOOD, 0.35))
    d.flat(inset(w, h, 30, 4, bottom=5), colour)


@plate(KIT + "BarFill", (40, 32), 15, colour="#F4F4F4", shade="#C8C8C8")
@plate(KIT + "TimerFill", (40, 32), 15, colour="#72E466", shade="#45B348")
def bar_fill(d, w, h, colour, shade):
    d.flat(box(0, 0, w, h, 14), shade)
    d.flat(box(0, 0, w, h - 6, 13), colour)
    d.flat(box(8, 4, w - 16, 6, 3), WHITE, 0.6)


@plate(SKIN + "AttendanceNormal", (80, 150), (30, 38, 30, 96), colour="#F3D49B", header="#C4884E")
@plate(SKIN + "AttendanceCurrent", (80, 150), (30, 38, 30, 96), colour="#FFEE9E", header="#58C24E")
def calendar_leaf(d, w, h, colour, header):
    with d.clipped(slab(d, w, h, RADIUS, colour, 6, sheen=0)):
        d.flat(box(0, 0, w, 92), darker(colour, 0.2))
        d.flat(box(0, 0, w, 86), darker(header, 0.3))
        d.flat(box(0, 0, w, 81), lighter(header, 0.45))
        d.flat(f"M5 81V30a21 21 0 0 1 21-21H{w - 26}a21 21 0 0 1 21 21V81Z", header)
    for x in (22, w - 22):
        d.flat(circle(x, 25, 6), darker(header, 0.6))


def stud(d, x, y, radius):
    d.flat(circle(x, y, radius + 2.5), INK)
    d.flat(circle(x, y, radius), darker(GOLD, 0.2))
    d.flat(circle(x - 0.5, y - 1, radius - 1.5), AMBER)
    d.flat(circle(x - radius / 3, y - radius / 3, radius / 3.5), WHITE)


@plate(KIT + "PopupFrame", (176, 188), (80, 92, 80, 80), colour=CREAM)
@plate(KIT + "PopupFrameDark", (176, 188), (80, 92, 80, 80), colour=NIGHT_WOOD)
def popup_frame(d, w, h, colour):
    radius, rim, below = 60, 24, DROP + 10
    slab(d, w, h, radius, WOOD, 10, DEEP_INK, sheen=0)
    d.flat(inset(w, h, radius, rim - 2, below - 4, top=4), lighter(WOOD, 0.35))
    d.flat(inset(w, h, radius, rim - 2, below), INK)
    d.flat(inset(w, h, radius, rim + 2, below), mix(colour, "#7A4018", 0.22))
    d.flat(inset(w, h, radius, rim + 2, below, top=8), colour)
    for x in (28, w - 28):
        for y in (28, h - below - 28):
            stud(d, x, y, 8)


# Drawn at multipliers of 1/4 to 1/2, so the border comes out between 64 and 32 reference pixels.
@plate(KIT + "PopupBackground", (140, 140), 64, {"pixelsPerUnit": 400})
def popup_background(d, w, h):
    radius = 56
    d.flat(box(0, 0, w, h, radius), DEEP_INK)
    d.flat(inset(w, h, radius, 6), darker(WOOD, 0.3))
    d.flat(inset(w, h, radius, 6, bottom=5), lighter(WOOD, 0.4))
    d.flat(inset(w, h, radius, 6, bottom=5, top=4), WOOD)
    d.flat(inset(w, h, radius, 18, bottom=3), DEEP_INK)
    d.flat(inset(w, h, radius, 22, bottom=3, top=4), NIGHT_WOOD)


@plate(KIT + "Divider", (96, 30), (44, 0, 44, 0), {"pixelsPerUnit": 300})
def divider(d, w, h):
    d.flat(box(30, 12.5, w - 60, 5, 2.5), WOOD)
    for x in (13, w - 13):
        d.flat(paw(x, 15, 24), WOOD)


def ribbon(d, w, h, colour, tail):
    """A stitched band whose swallow-tailed ends fold behind it; `tail` is how far they stick out."""
    fall = h * 0.15
    top, bottom, fold = 3, h - fall - 3, tail + h * 0.3
    for x, mirror in ((0, False), (w, True)):
        with d.at(x, mirror=mirror):
            end = polygon([(2, top + fall), (fold, top + fall), (fold, h - 4), (2, h - 4),
                           (tail * 0.55, (h + fall) / 2)], 6)
            d.flat(end, darker(colour, 0.24))
            d.line(end, INK, OUTLINE)
            crease = polygon([(tail + 4, bottom - 2), (fold, bottom - 2), (fold, h - 4)])
            d.flat(crease, darker(colour, 0.62))
            d.line(crease, INK, OUTLINE)
    with d.at(tail, 0):
        band = w - 2 * tail, bottom + DROP + 3
        slab(d, *band, SMALL_RADIUS, colour, h * 0.05, sheen=0.2)
        d.line(inset(*band, SMALL_RADIUS + 4, 11 + h * 0.03, DROP + h * 0.05), lighter(colour, 0.55), 2.5, 0.7)


RIBBONS = {"Amber": "#FFB733", "Red": "#EA5F55", "Blue": "#449FDE", "Green": "#55BE50"}
for name, tone in RIBBONS.items():
    plate(f"{KIT}Ribbon{name}", (224, 140), (104, 0, 104, 0), colour=tone, tail=54)(ribbon)
plate(SKIN + "RibbonCream", (128, 76), (56, 0, 56, 0), colour="#E6B676", tail=26)(ribbon)


@plate(KIT + "BannerBlue", (960, 180), colour="#3F94D2")
@plate(KIT + "BannerRed", (960, 180), colour="#DD5A52")
def banner(d, w, h, colour):
    with d.clipped(slab(d, w, h, LARGE_RADIUS, colour, LIP, DEEP_INK, sheen=0.16)):
        for index in range(12):
            with d.at(50 + index * 78, 52 + index % 2 * 62, turn=70 + index % 2 * 35):
                d.flat(paw(0, 0, 44), WHITE, 0.09)
    d.line(inset(w, h, LARGE_RADIUS, 17, DROP + LIP), lighter(colour, 0.6), 3, 0.8, dash="14 11")


@plate(KIT + "UpgradeLevelHeader", (240, 52), 24)
def level_header(d, w, h):
    d.flat(box(0, 0, w, h, 22), "#7A5238")
    d.flat(inset(w, h, 22, 3), "#2F1C14")


@plate(SKIN + "HudRail", (524, 84))
def hud_rail(d, w, h):
    slab(d, w, h, 40, WOOD, 5, DEEP_INK)
    with d.at(62, 13):
        well(d, w - 124, 54, "#5E3D2A", 25, DEEP_INK)
    for x in (36, w - 36):
        d.flat(paw(x, 41, 32), lighter(WOOD, 0.45))
        d.flat(paw(x, 39, 32), INK)


def weapon_slot(d, w, h, colour, cloth):
    slab(d, w, h, RADIUS, colour, 6, DEEP_INK, sheen=0.2)
    d.flat(inset(w, h, RADIUS + 2, 11, DROP + 6), darker(colour, 0.55))
    d.flat(inset(w, h, RADIUS + 2, 13, DROP + 6), d.gradient(darker(cloth, 0.42), cloth))


SLOT_CLOTHS = {"D": "#94745C", "C": "#D08E34", "B": "#349CAE", "A": "#4E9645", "S": "#C8404F"}
for grade, tone in {**GRADES, "S": GOLD}.items():
    plate(f"{KIT}WeaponSlot_{grade}", (96, 128), (30, 38, 30, 30), colour=tone, cloth=SLOT_CLOTHS[grade])(weapon_slot)


@plate(KIT + "SlotEmpty", (214, 170), colour="#E6CDA0", mark="#D5B782")
@plate(KIT + "SlotEmptyDark", (214, 170), colour="#3C251C", mark="#4F3327")
def empty_slot(d, w, h, colour, mark):
    well(d, w, h, colour, rim=mix(colour, "#2A150A", 0.35))
    d.flat(paw(w / 2, h / 2, 70), mark)


@plate(KIT + "SelectionRing", (88, 88), 40)
def selection_ring(d, w, h):
    for width, opacity in ((18, 0.14), (13, 0.25), (7, 1)):
        d.line(box(9, 9, w - 18, h - 18, RADIUS), WHITE, width, opacity)


@plate(KIT + "ToggleOn", (144, 76), colour="#5FD053", knob=106)
@plate(KIT + "ToggleOff", (144, 76), colour="#9C8672", knob=38)
def toggle(d, w, h, colour, knob):
    with d.at(2, 8):
        well(d, w - 4, h - 14, colour, 30, INK)
    d.solid(circle(knob, 37, 31), CREAM, 7)
    d.flat(paw(knob, 36, 32), colour)


@plate(KIT + "GemBannerSmall", (480, 200), (250, 0, 44, 0), colour="#3FA9DC")
@plate(KIT + "GemBannerLarge", (480, 200), (250, 0, 44, 0), colour="#9563DA")
def gem_banner(d, w, h, colour):
    slab(d, w, h, 34, GOLD, 6, DEEP_INK)
    window = inset(w, h, 34, 13, DROP + 6)
    d.flat(window, d.gradient(lighter(colour, 0.1), mix(colour, "#2B2460", 0.35)))
    with d.clipped(window):
        for ray in range(12):
            with d.at(100, 98, turn=ray * 30):
                d.flat("M0 0L-20-150H20Z", d.gradient((WHITE, 0), (WHITE, 0.42)))
    d.line(window, DARK_WOOD, 3)
