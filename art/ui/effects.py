"""Light, patterns, the crosshair and the tutorial's hand. White pictures are tinted where they are used."""

from ui.catalog import KIT, ROOT, SKIN, TUTORIAL, plate
from ui.palette import AMBER, CREAM, DEEP_INK, INK, RED, WHITE
from ui.shapes import box, circle, paw, polar, polygon, twinkle

# The hand is drawn 166 x 163, with its fingertip on the guide's origin at this point.
FINGERTIP = (47, 26)
HAND_DETAIL = 1.5


@plate(ROOT + "Solid", (16, 16))
def solid(d, w, h):
    d.flat(box(0, 0, w, h), WHITE)


@plate(ROOT + "PawPattern", (176, 176), settings={"wrap": "repeat"})
def paw_pattern(d, w, h):
    for share, turn in ((0.25, -22), (0.75, 20)):
        with d.at(w * share, h * share, turn=turn):
            d.flat(paw(0, 0, 56), WHITE)
    d.flat(circle(w * 0.75, h * 0.25, 5) + circle(w * 0.25, h * 0.75, 5), WHITE)


@plate(KIT + "Glow", (128, 128), colour=WHITE)
@plate(TUTORIAL + "AirBrush", (138, 138), colour="#FFE98A")
def glow(d, w, h, colour):
    falloff = [(colour, opacity) for opacity in (1, 0.92, 0.66, 0.34, 0.1, 0)]
    d.flat(circle(w / 2, h / 2, w / 2), d.gradient(*falloff, radial=True))


@plate(KIT + "Sunburst", (384, 384))
def sunburst(d, w, h):
    rays = "".join(polygon([(0, 0), polar(w, angle - 7), polar(w, angle + 7)]) for angle in range(0, 360, 30))
    with d.at(w / 2, h / 2):
        with d.clipped(rays):
            d.flat(circle(0, 0, w / 2), d.gradient(WHITE, (WHITE, 0.6), (WHITE, 0), radial=True))
        d.flat(circle(0, 0, w / 4), d.gradient((WHITE, 0.9), (WHITE, 0), radial=True))


@plate(KIT + "Sparkle", (64, 64))
def sparkle(d, w, h):
    d.flat(twinkle(w / 2, h / 2, w / 2 - 1), WHITE)


@plate(KIT + "Vignette", (128, 128))
def vignette(d, w, h):
    falloff = [(WHITE, opacity) for opacity in (0, 0, 0, 0, 0.12, 0.48, 0.85, 1)]
    d.flat(circle(w / 2, h / 2, w * 0.72), d.gradient(*falloff, radial=True))


@plate(KIT + "Fade", (16, 128))
def fade(d, w, h):
    d.flat(box(0, 0, w, h), d.gradient(*[(WHITE, opacity) for opacity in (1, 0.8, 0.45, 0.14, 0)]))


@plate(SKIN + "Crosshair", (160, 160))
def crosshair(d, w, h):
    """Four corners and nothing between: the ring in the world marks the middle, and the target's face stays clear."""
    corners = "".join(f"M{x * 44} {y * 70}Q{x * 70} {y * 70} {x * 70} {y * 44}" for x in (-1, 1) for y in (-1, 1))
    with d.at(w / 2, h / 2):
        d.line(corners, DEEP_INK, 17, 0.85)
        d.line(corners, CREAM, 9)


@plate(TUTORIAL + "UI_Touch", (249, 245), reach=0)
@plate(TUTORIAL + "UI_Touch2", (249, 245), reach=10)
def hand(d, _w, _h, reach):
    """A white glove; pressing shortens the finger by `reach`."""
    with d.at(scale=HAND_DETAIL), d.at(*FINGERTIP, scale=0.94, turn=-27), d.at(0, 14 - reach):
        glove = (f"M-13 {reach - 4}c0-18 26-18 26 0V42C18 33 32 35 33 46C39 39 51 42 51 53"
                 "C58 48 68 52 67 64C68 88 60 100 52 108H2C-10 100-24 86-33 70C-38 56-22 50-13 66Z")
        d.line(glove, DEEP_INK, 14)
        d.line(box(-4, 102, 62, 19, 8), DEEP_INK, 14)
        d.solid(glove, WHITE, 13)
        d.line("M13 42V58M33 46V60M51 53V64M-13 66V74", INK, 4)
        d.flat(paw(27, 83, 27), "#FFB3BC")
        d.solid(box(-4, 102, 62, 19, 8), RED, 7)


@plate(TUTORIAL + "UI_Touch3", (168, 135))
def touch_accent(d, _w, _h):
    rays = "".join("M{} {}L{} {}".format(*polar(34, angle), *polar(52, angle)) for angle in range(-115, 70, 44))
    with d.at(76, 62):
        d.line(rays, DEEP_INK, 16)
        d.line(rays, AMBER, 9)
