"""The twenty guns: a frame for each kind, dressed by grade. The origin is the middle of the grip."""

from dataclasses import dataclass

from .kit.ink import inked
from .kit.mesh import Mesh, Node, join
from .kit.shapes import box, cone, decal, lathe, limb, oval, pillow, plate, tube

BORE_HEIGHT = 0.105
REACH = 1.3  # seen from behind a gun is heavily foreshortened, so its frame is drawn out
BUTT_SIZE = 0.72  # and its butt, which is nearest the eye, is slimmed
OUTLINE = 0.0056
BORE = "#2A2030"
PINK = "#FF9DB0"
GILT = "#E0A030"


@dataclass(frozen=True)
class Finish:
    rank: int
    body: str
    trim: str
    metal: str
    grip: str
    spark: str
    shine: tuple = (1.08, 1.08, 1.06)


GRADES = {
    "D": Finish(0, "#D9623B", "#FFE6C4", "#8793AC", "#6A4630", "#FFB347"),
    "C": Finish(1, "#F2B34D", "#FFF6E7", "#6F7690", "#A8562F", "#F2573F"),
    "B": Finish(2, "#48BBC4", "#F4FDFF", "#44608F", "#2F4370", "#FFD34F"),
    "A": Finish(3, "#5A9E4B", "#D9F27E", "#3F4A58", "#4A3830", "#FF9234"),
    "S": Finish(4, "#C1A44A", "#FFF4C4", "#7445A8", "#4E2C78", "#FF4470", shine=(1.42, 1.36, 1.08)),
}


@dataclass(frozen=True)
class Frame:
    """A bare gun, with its bore along the z axis, and where attachments sit on it."""

    mesh: Mesh
    muzzle: float
    rear: float
    top: float
    side: float
    sight: tuple  # y and z of the front sight's foot


def _mouth(radius, z):
    """The end of a barrel's profile: a lip and the dark bore inside it."""
    return [(radius, z), (radius * 0.66, z, BORE), (0, z - 0.03)]


def _paw_print(size, colour):
    toes = [(-0.4, 0.1), (-0.16, 0.36), (0.16, 0.36), (0.4, 0.1)]
    pad = decal([(-0.3, -0.26), (-0.17, -0.38), (0.17, -0.38), (0.3, -0.26), (0.11, 0.06), (-0.11, 0.06)], colour)
    return join([pad] + [decal(oval(0.25, 0.29, 6), colour).at(x, y) for x, y in toes]).scaled(size)


def _pistol(finish):
    muzzle = 0.275 + 0.008 * finish.rank
    drum = tube([(0.045, 0.015), (0.064, 0.028), (0.064, 0.098), (0.045, 0.11)], 6, finish.metal, (False, False))
    rounds = join(tube([(0, 0.012), (0.014, 0.016), (0.014, 0.104)], 4, finish.spark).at(0, 0.055).turned(roll=angle)
                  for angle in (60, 120, 240, 300))
    barrel = tube([(0.036, 0.105, finish.body), (0.029, muzzle - 0.04, finish.trim), (0.04, muzzle - 0.035),
                   *_mouth(0.04, muzzle)], 8)
    mesh = join([pillow(0.092, 0.11, -0.085, 0.025, finish.body).at(y=-0.005), drum, rounds, barrel,
                 box(0.03, 0.02, 0.125, finish.body).at(0, 0.046, 0.06),
                 box(0.04, 0.035, 0.13, finish.body).at(0, -0.07, 0.06)])
    return Frame(mesh, muzzle, -0.085, 0.05, 0.046, (0.035, muzzle - 0.018))


def _shotgun(finish):
    muzzle = 0.325 + 0.008 * finish.rank
    barrel = tube([(0.033, 0.04, finish.metal), (0.031, muzzle - 0.045, finish.trim), (0.041, muzzle - 0.02),
                   *_mouth(0.041, muzzle)], 8, caps=(False, False)).at(0.04, 0.006)
    shell = lathe([(0.014, -0.035, "#FFD66B"), (0.014, -0.018, finish.spark), (0.014, 0.026)], 5, caps=(True, True))
    mesh = join([pillow(0.12, 0.1, -0.085, 0.065, finish.body), barrel.paired(),
                 pillow(0.154, 0.078, 0.15, 0.172, finish.body, 0.28).at(y=0.006),
                 pillow(0.1, 0.06, 0.09, 0.235, finish.grip).at(y=-0.048),
                 join(shell.at(0.066, 0, z) for z in (0.014, 0.04)).paired()])
    return Frame(mesh, muzzle, -0.085, 0.05, 0.06, (0.042, 0.165))


def _coil_rifle(finish):
    muzzle = 0.39 + 0.008 * finish.rank
    count = 3 + finish.rank // 3
    coils = join(tube([(0.02, -0.018, finish.spark), (radius, -0.007, finish.trim), (radius, 0.007, finish.spark),
                       (0.02, 0.018)], 8, caps=(False, False)).at(z=0.135 + 0.155 * i / (count - 1))
                 for i, radius in enumerate((0.062, 0.055, 0.048, 0.041)[:count]))
    prong = plate([(0, 0.012), (0.025, 0.042), (0.09, 0.02), (0.03, 0.012)], 0.022, finish.body).turned(yaw=-90)
    mesh = join([pillow(0.084, 0.1, -0.095, 0.1, finish.body, 0.3), coils,
                 tube([(0.018, 0.09), (0.018, muzzle - 0.05, finish.spark), (0, muzzle - 0.02)], 6, finish.metal),
                 (prong + prong.turned(roll=180)).at(z=muzzle - 0.085),
                 tube([(0.017, 0.0, finish.metal), (0.017, 0.018, finish.spark), (0.017, 0.07)], 6).at(0.042).paired()])
    return Frame(mesh, muzzle, -0.095, 0.05, 0.042, (0.047, 0.075))


def _launcher(finish):
    muzzle = 0.285
    body = tube([(0.04, -0.11, finish.body), (0.062, -0.096, finish.trim), (0.066, -0.078, finish.body),
                 (0.064, 0.02),
                 (0.068, 0.06, finish.trim), (0.069, 0.09, finish.body), (0.07, 0.15, finish.metal), (0.09, 0.175),
                 (0.09, 0.21, BORE), (0.05, 0.205)], 10, caps=(True, False))
    rocket = tube([(0.05, 0.2, finish.trim), (0.066, 0.235, finish.spark), (0.052, 0.28), (0, 0.325)], 8,
                  caps=(False, False))
    handle = box(0.036, 0.075, 0.04, finish.grip).at(0, -0.135, 0.14)
    return Frame(join([body, rocket, handle]), muzzle, -0.11, 0.062, 0.0635, (0.083, 0.192))


KINDS = {"Single": _pistol, "Shotgun": _shotgun, "Piercing": _coil_rifle, "Explosive": _launcher}


def _grip(finish):
    handle = pillow(0.056, 0.066, -0.075, 0.06, finish.grip).turned(pitch=90) + box(
        0.066, 0.02, 0.078, finish.trim).at(y=-0.068)
    guard = limb([(0, 0.01, 0.025), (0, 0.006, 0.07), (0, 0.035, 0.088), (0, 0.07, 0.085)], [0.009] * 4, 4,
                 finish.metal, (False, False))
    return handle.turned(pitch=14).at(z=-0.012) + guard


def _ears(frame, finish):
    """Every gun's rear sight is a pair of cat's ears."""
    outline = [(-0.021, 0), (0.021, 0), (0.004, 0.046)]
    inner = decal([(x * 0.55, y * 0.55 + 0.01) for x, y in outline], PINK).at(z=-0.0095)
    ear = plate(outline, 0.018, finish.body) + inner + inner.scaled(1, 1, -1)
    return ear.scaled(1.05, 1.15, 1).turned(roll=-16).at(frame.side * 0.56, frame.top - 0.014, frame.rear + 0.04).paired()


def _on_flanks(mesh, frame, z):
    return mesh.turned(yaw=-90).scaled(1, 1, 1 / REACH).at(frame.side + 0.0025, 0, z).paired()


def _plasters(frame, finish):
    strip = plate([(-0.032, -0.009), (0.032, -0.009), (0.032, 0.009), (-0.032, 0.009)], 0.004, finish.trim)
    return _on_flanks(strip.turned(roll=38) + strip.turned(roll=-38).at(z=-0.001), frame, -0.03)


def _badge(frame, finish):
    return _on_flanks(_paw_print(0.052, finish.trim), frame, -0.03)


def _front_sight(frame, finish):
    return box(0.016, 0.028, 0.03, finish.spark, 0.55).at(0, *frame.sight)


def _scope(frame, finish):
    glass = "#BFF6FF"
    sight = tube([(0.017, -0.042, glass), (0.018, -0.043, finish.trim), (0.025, -0.04), (0.017, -0.015, finish.metal),
                  (0.017, 0.03, finish.trim), (0.028, 0.065, glass), (0.02, 0.066)], 6)
    return (sight.at(y=0.042) + box(0.016, 0.03, 0.035, finish.metal)).at(0, frame.top - 0.002, 0.025)


def _fins(frame, finish):
    fin = plate([(0, -0.03), (0, 0.04), (0.042, -0.03), (0.046, -0.055)], 0.012, finish.spark).turned(pitch=90)
    return fin.turned(roll=-22).at(frame.side - 0.008, -0.028, frame.rear + 0.06).paired()


def _bayonet(frame, finish):
    claw = plate([(0, 0), (0.01, -0.036), (0.07, -0.036), (0.125, 0)], 0.012, "#F1F5FA").turned(yaw=-90)
    return claw.at(0, -min(frame.sight[0], 0.07) + (0.022 if frame.muzzle > 0.38 else 0.004), frame.muzzle - 0.1)


def _wings(frame, finish):
    feather = plate([(0, 0), (0.65, 0.2), (1, 0.06), (0.7, -0.15)], 0.12, "#FFFFFF")
    wing = join(feather.scaled(length).turned(roll=angle).at(z=0.003 * i)
                for i, (length, angle) in enumerate(((0.115, 48), (0.095, 22), (0.072, -4))))
    return wing.turned(yaw=32).at(frame.side - 0.006, 0.008, -0.012).paired()


def _crown(frame, finish):
    band = lathe([(0.026, 0), (0.032, 0.022, finish.spark), (0, 0.036)], 5, GILT)
    points = cone(0.014, 0.036, 3, GILT).turned(pitch=16).at(0, 0.016, 0.024).around(5, 36)
    return (band + points).scaled(1.15).at(0, frame.top + 0.004, 0.03)


def _rear_emblem(frame, finish):
    """The back of a gun is what the player looks at all day, so the grade shows there too."""
    boss = tube([(0.027, -0.009), (0.034, 0.002)], 8, finish.trim, (True, False))
    if finish.rank == 4:
        emblem = tube([(0.012, -0.022), (0.024, -0.009)], 6, finish.spark, (True, False))
    else:
        emblem = _paw_print(0.043, finish.grip if finish.rank == 0 else finish.metal).at(z=-0.0098)
    return (boss + emblem).at(0, -0.002, frame.rear)


ATTACHMENTS = {
    "D": [_plasters],
    "C": [_badge, _front_sight],
    "B": [_badge, _front_sight, _scope],
    "A": [_badge, _front_sight, _scope, _fins, _bayonet],
    "S": [_front_sight, _wings, _crown, _bayonet],
}


def bare_gun(kind, grade):
    """Its mesh without an outline, and how far ahead its muzzle is."""
    finish = GRADES[grade]
    frame = KINDS[kind](finish)
    extras = [attach(frame, finish) for attach in [_ears, _rear_emblem, *ATTACHMENTS[grade]]]
    body = join([frame.mesh, *extras]).pinched(frame.rear, 0.02, BUTT_SIZE).scaled(1, 1, REACH)
    mesh = body.at(y=BORE_HEIGHT) + _grip(finish)
    return mesh.grounded("#ECE6F0", finish.shine), frame.muzzle * REACH


def gun(kind, grade):
    mesh, reach = bare_gun(kind, grade)
    muzzle = Node("Muzzle", position=(0, BORE_HEIGHT, reach))
    return Node(f"Gun_{kind}_{grade}", inked(mesh, OUTLINE), "Rig", children=[muzzle])


def shell_casing():
    profile = [(0.027, -0.048, "#D9962E"), (0.027, -0.037), (0.021, -0.036, "#FFD35C"), (0.021, 0.048, "#6B4420"),
               (0, 0.03)]
    return Node("ShellCasing", tube(profile, 6), "Rig")
