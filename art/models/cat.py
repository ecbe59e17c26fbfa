"""The cat's forelegs and its drone.

A foreleg's origin is where a gun's origin goes. Fur, toes and sleeve are near white, because a skin tints them.
"""

import numpy as np

from .kit.mesh import Node, join, unit
from .kit.shapes import ball, cone, decal, dome, lathe, limb, oval, pillow, plate, tube

WHITE = "#FFFFFF"
COAT = "#FFEBD2"
STRIPE = "#E8A868"
PAD = "#FF8FA8"

# The right foreleg. Its palm is turned in and back, so that the player sees the pads.
PALM = (0.002, -0.028, -0.056)
PAW_SIZE = 1.14
PALM_TURN = {"pitch": 22, "yaw": 24, "roll": 20}
LEG_HEADING = unit((0.52, -0.72, -0.42))
WRIST = PALM + LEG_HEADING * 0.016 + (0, 0, 0.008)
LEG_RINGS = [(0.01, 0.054, WHITE), (0.062, 0.056, COAT), (0.076, 0.057, STRIPE), (0.088, 0.058, COAT),
             (0.101, 0.06, STRIPE), (0.113, 0.061, COAT), (0.15, 0.062, COAT)]
SLEEVE_RINGS = [(0.126, 0.056, WHITE), (0.128, 0.071, WHITE), (0.138, 0.079, WHITE), (0.164, 0.08, "#A8A8B8"),
                (0.17, 0.072, "#E4E4EC"), (0.21, 0.085, WHITE), (0.23, 0.088, "#E4E4EC"), (0.4, 0.1, "#D4D4E0"),
                (0.72, 0.105, WHITE)]
TOES = [(-0.058, 0.027, 38), (-0.022, 0.056, 12), (0.022, 0.056, -12), (0.058, 0.027, -38)]


def _on_palm(mesh):
    return mesh.scaled(PAW_SIZE).turned(**PALM_TURN).at(*PALM)


def _along_leg(rings, sides=10):
    distances, radii, colours = zip(*rings)
    return limb([WRIST + LEG_HEADING * distance for distance in distances], radii, sides, list(colours[:-1]))


def _tufts():
    """Points of fur that break the leg's outline on both sides."""
    across = unit(np.cross(LEG_HEADING, (0.15, -0.4, 1)))
    tufts = []
    for side, distance in ((1, 0.042), (1, 0.07), (-1, 0.042), (-1, 0.07)):
        root = WRIST + LEG_HEADING * distance + across * side * 0.046
        tufts.append(limb([root, root + LEG_HEADING * 0.038 + across * side * 0.033], [0.022, 0], 4, COAT))
    return join(tufts)


def _bean(width, height):
    return dome(1, 1, PAD, 8, 2).faded("#F47A98", "#FFB0C0").turned(pitch=-90).scaled(width, height, 0.011)


def _pads():
    heel = [_bean(0.026, 0.025).at(0, 0, -0.05), _bean(0.022, 0.019).at(0.018, -0.015, -0.049).paired()]
    beans = [_bean(0.0135, 0.017).turned(roll=lean).at(x * 0.97, y, -0.043) for x, y, lean in TOES]
    return join(heel + beans)


def foreleg(side):
    """`side` is "Left" or "Right"."""
    palm = ball(1, WHITE, 12, 6, twist=0).scaled(0.078, 0.068, 0.052)
    toe = ball(1, WHITE, 8, 5, twist=0).scaled(0.027, 0.033, 0.032)
    parts = [
        ("Fur", _on_palm(palm) + _along_leg(LEG_RINGS) + _tufts(), "PawFur"),
        ("Toes", _on_palm(join(toe.turned(roll=lean).at(x, y, -0.016) for x, y, lean in TOES)), "PawFur"),
        ("Pads", _on_palm(_pads()), "Rig"),
        ("Sleeve", _along_leg(SLEEVE_RINGS), "PawSleeve"),
    ]
    return Node(f"Foreleg{side}", children=[
        Node(name, mesh.mirrored() if side == "Left" else mesh, material) for name, mesh, material in parts])


SHELL, ORANGE, SLATE = "#FFF6E7", "#FF9A3D", "#4A5270"
ROTOR = (0.118, 0.04, 0.0)


def _drone_face():
    """On the back, where the player can see it."""
    eye = decal(oval(0.014, 0.021), "#8CF7FF").at(0.02, 0.003, -0.0745)
    nose = decal([(-0.005, 0), (0.005, 0), (0, -0.006)], PAD).at(0, -0.005, -0.0745)
    return pillow(0.094, 0.056, -0.074, -0.04, "#2F3550", 0.3) + eye.paired() + nose


def _drone_body():
    hull = ball(1, SHELL, 10, 6, twist=0).scaled(0.072, 0.058, 0.07)
    hull = hull.painted(ORANGE, hull.centres[:, 1] < -0.046)
    outline = [(-0.022, 0), (0.022, 0), (0.003, 0.046)]
    ear = plate(outline, 0.02, ORANGE) + decal([(x * 0.5, y * 0.5 + 0.012) for x, y in outline], PAD).at(z=-0.0105)
    pod = lathe([(0, -0.034, SLATE), (0.018, -0.024, ORANGE), (0.021, -0.008, SLATE), (0, 0.002)], 6).at(*ROTOR)
    arm = limb([(0.06, 0, 0), (ROTOR[0], 0.018, 0)], [0.011, 0.008], 4, SLATE, (False, False))
    cannon = tube([(0.019, 0, SLATE), (0.017, 0.068, "#FFD34F"), (0.024, 0.072), (0.024, 0.095, "#2A2030"), (0, 0.08)],
                  6).at(y=-0.036)
    boot = ball(0.017, SHELL, 6, 3).scaled(1, 0.8, 1.3).at(0.036, -0.052, -0.026)
    sides = ear.turned(roll=-22).at(0.034, 0.04, -0.012) + pod + arm + boot
    return join([hull, _drone_face(), sides.paired(), cannon])


def _propeller():
    blade = plate([(0, 0), (0.04, 0.014), (0.058, 0.004), (0.052, -0.011)], 0.004, "#6FE0F0").turned(pitch=55)
    return blade.at(y=0.004).around(3) + cone(0.009, 0.018, 5, "#FFD34F")


def drone():
    x, y, z = ROTOR
    return Node("Drone", _drone_body(), "Rig", children=[
        Node("PropellerLeft", _propeller().mirrored(), "Rig", (-x, y, z)),
        Node("PropellerRight", _propeller(), "Rig", (x, y, z)),
        Node("CannonTip", position=(0, -0.036, 0.095)),
    ])
