"""The colours of the screen, and how they are lit and shaded."""

import colorsys

INK = "#54331F"
DEEP_INK = "#3A2113"
CREAM = "#FFF6E7"
WHITE = "#FFFFFF"
AMBER = "#FFD34F"
GOLD = "#FFC530"
ORANGE = "#FF9F3D"
RED = "#EE5148"
CORAL = "#F5796F"
PINK = "#FF92B8"
PAD = "#FF9DA8"
GREEN = "#72E466"
LEAF = "#5FC455"
TEAL = "#45C6C0"
SKY = "#62C8F2"
BLUE = "#4A97E6"
VIOLET = "#A876EA"
WOOD = "#C4884E"
DARK_WOOD = "#8A5632"
STEEL = "#C3D0DE"
SLATE = "#6C7A94"
GINGER = "#FFB459"
BRONZE = "#DE935A"

GRADES = {"D": "#C68C5A", "C": "#F2B34D", "B": "#48BBC4", "A": "#5A9E4B", "S": "#C1A44A"}

# (last hue in degrees, shadow)
SHADOWS = ((15, "#70121C"), (65, "#7A2E08"), (165, "#075226"), (250, "#0E3478"), (305, "#341468"), (360, "#781240"))
PALE_SHADOW = "#8A5418"


def channels(colour):
    return [int(colour[i:i + 2], 16) for i in (1, 3, 5)]


def mix(start, end, amount):
    return "#" + "".join(f"{round(a + (b - a) * amount):02X}" for a, b in zip(channels(start), channels(end)))


def lighter(colour, amount=0.35):
    return mix(colour, "#FFFDF0", amount)


def darker(colour, amount=0.25):
    """Each hue has a rich shadow of its own, so that nothing on the screen turns grey."""
    hue, saturation, _ = colorsys.rgb_to_hsv(*channels(colour))
    if saturation < 0.3 and hue < 0.2:
        return mix(colour, PALE_SHADOW, amount)
    return mix(colour, next(shadow for limit, shadow in SHADOWS if hue * 360 <= limit), amount)
