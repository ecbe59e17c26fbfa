"""The cat's forelegs and its drone.

A foreleg's origin is where a gun's origin goes. Fur, toes and sleeve are near white, because a skin tints them.
"""

import numpy as np

from .kit.ink import inked
from .kit.mesh import Node, euler, join, unit
from .kit.shapes import ball, cone, decal, dome, lathe, limb, oval, pillow, plate, tube

WHITE = "#FFFFFF"
COAT = "#FFEBD2"
STRIPE = "#E8A868"
PAD = "#FF8FA8"
OUTLINE = 0.0046

# The right foreleg: a fist round the grip, whose toes curl back along the side that the player sees.
FIST = (0.008, -0.016, -0.05)
FIST_RADII = (0.056, 0.06, 0.058)
LEG_HEADING = unit((0.56, -0.6, -0.54))
WRIST = FIST + LEG_HEADING * 0.016
LEG_RINGS = [(0.0, 0.044, WHITE), (0.042, 0.043, STRIPE), (0.052, 0.044, COAT), (0.063, 0.045, STRIPE),
             (0.073, 0.046, COAT), (0.1, 0.047, COAT)]
SLEEVE_RINGS = [(0.083, 0.042, WHITE), (0.084, 0.052, WHITE), (0.091, 0.059, WHITE), (0.107, 0.06, "#9898B0"),
                (0.112, 0.054, "#E4E4EC"), (0.16, 0.066, WHITE), (0.36, 0.085, "#D4D4E0"), (0.62, 0.09, WHITE)]
# How the pads face, and round them each toe's bearing from straight up, in degrees.
PALM_TURN = {"pitch": 20, "yaw": 42, "roll": 38}
TOE_BEARINGS = (-62, -21, 21, 62)


def _on_fist(mesh):
    return mesh.turned(**PALM_TURN).at(*FIST)


def _at_each_toe(mesh):
    return _on_fist(join(mesh.at(y=0.051).turned(roll=bearing) for bearing in TOE_BEARINGS))


def _along_leg(rings, sides=10):
    distances, radii, colours = zip(*rings)
    return limb([WRIST + LEG_HEADING * distance for distance in distances], radii, sides, list(colours[:-1]))


def _tufts():
    """Points of fur that break the leg's outline on both sides."""
    across = unit(np.cross(LEG_HEADING, (0.45, -0.3, 0.85)))
    tufts = []
    for side, distance in ((1, 0.02), (1, 0.042), (-1, 0.024), (-1, 0.046)):
        root = WRIST + LEG_HEADING * distance + across * side * 0.032
        tufts.append(limb([root, root + LEG_HEADING * 0.03 + across * side * 0.029], [0.02, 0], 4, COAT))
    return join(tufts)


def _bean(width, height):
    return dome(1, 1, PAD, 8, 2).faded("#F47A98", "#FFB0C0").turned(pitch=-90).scaled(width, height, 0.009)


def _pads():
    heel = _bean(0.019, 0.018).at(0, 0.002, -0.0545) + _bean(0.016, 0.014).at(0.013, -0.009, -0.0535).paired()
    return _on_fist(heel) + _at_each_toe(_bean(0.0105, 0.0125).at(z=-0.0455))


def foreleg(side):
    """`side` is "Left" or "Right"."""
    fist = _on_fist(ball(1, WHITE, 10, 6, twist=0).scaled(*FIST_RADII))
    toe = ball(1, WHITE, 8, 4, twist=0).scaled(0.0205, 0.026, 0.028).at(z=-0.022)
    parts = [
        ("Fur", inked(fist + _along_leg(LEG_RINGS, 8) + _tufts(), OUTLINE), "PawFur"),
        ("Toes", inked(_at_each_toe(toe), OUTLINE * 0.8), "PawFur"),
        ("Pads", _pads(), "Rig"),
        ("Sleeve", inked(_along_leg(SLEEVE_RINGS), OUTLINE), "PawSleeve"),
    ]
    return Node(f"Foreleg{side}", children=[
        Node(name, mesh.mirrored() if side == "Left" else mesh, material) for name, mesh, material in parts])


SHELL, ORANGE, SLATE = "#FFF6E7", "#FF9A3D", "#4A5270"
STEEL = "#9AA6C4"
CANNON_HEIGHT, CANNON_LENGTH, CANNON_DROOP = -0.084, 0.125, 10
ROTOR = (0.118, 0.04, 0.0)


def _drone_face():
    """On the back, where the player can see it."""
    eye = decal(oval(0.014, 0.021), "#8CF7FF").at(0.02, 0.003, -0.0745)
    nose = decal([(-0.005, 0), (0.005, 0), (0, -0.006)], PAD).at(0, -0.005, -0.0745)
    return pillow(0.094, 0.056, -0.074, -0.04, "#2F3550", 0.3) + eye.paired() + nose


def _drone_cannon():
    """Slung well below the hull, with a drum on each side, or the hull would hide it from behind."""
    barrel = tube([(0.014, -0.05, "#F2573F"), (0.027, -0.04, SLATE), (0.027, 0.02, STEEL), (0.018, 0.03),
                   (0.018, CANNON_LENGTH - 0.036, "#FFD34F"), (0.031, CANNON_LENGTH - 0.028),
                   (0.031, CANNON_LENGTH, "#2A2030"), (0, CANNON_LENGTH - 0.015)], 6)
    drum = tube([(0.02, 0.02), (0.02, 0.045)], 6, "#FFD34F").turned(yaw=90).at(z=-0.012)
    strut = limb([(0, 0.01, 0), (0, 0.05, 0)], [0.012, 0.016], 4, SLATE, (False, False))
    return join([barrel, drum.paired(), strut]).turned(pitch=CANNON_DROOP).at(y=CANNON_HEIGHT)


def _drone_body():
    hull = ball(1, SHELL, 10, 6, twist=0).scaled(0.072, 0.058, 0.07)
    hull = hull.painted(ORANGE, hull.centres[:, 1] < -0.046)
    outline = [(-0.022, 0), (0.022, 0), (0.003, 0.046)]
    ear = plate(outline, 0.02, ORANGE) + decal([(x * 0.5, y * 0.5 + 0.012) for x, y in outline], PAD).at(z=-0.0105)
    pod = lathe([(0, -0.034, SLATE), (0.018, -0.024, ORANGE), (0.021, -0.008, SLATE), (0, 0.002)], 6).at(*ROTOR)
    arm = limb([(0.06, 0, 0), (ROTOR[0], 0.018, 0)], [0.011, 0.008], 4, SLATE, (False, False))
    sides = ear.turned(roll=-22).at(0.034, 0.04, -0.012) + pod + arm
    return join([hull, _drone_face(), sides.paired(), _drone_cannon()])


def _propeller():
    blade = plate([(0, 0), (0.04, 0.014), (0.058, 0.004), (0.052, -0.011)], 0.004, "#6FE0F0").turned(pitch=55)
    return blade.at(y=0.004).around(3) + cone(0.009, 0.018, 5, "#FFD34F")


def drone():
    x, y, z = ROTOR
    return Node("Drone", inked(_drone_body(), OUTLINE), "Rig", children=[
        Node("PropellerLeft", _propeller().mirrored(), "Rig", (-x, y, z)),
        Node("PropellerRight", _propeller(), "Rig", (x, y, z)),
        Node("CannonTip", position=tuple(euler(CANNON_DROOP) @ (0, 0, CANNON_LENGTH) + (0, CANNON_HEIGHT, 0))),
    ])
