"""Bakes muzzle flashes, rounds and impacts for every weapon kind and grade, the particle pictures and the coin.

Grade colours are baked in, since a tint could not keep the heart of a flash white.
"""

import impacts
import muzzles
import particles
import rounds
from common import contact_sheet, write_json, write_png
from drawing import Heat, flipbook, render

FOLDER = "Art/Effects"
KINDS = {
    "Single": (muzzles.single, rounds.single, impacts.single),
    "Shotgun": (muzzles.shotgun, rounds.shotgun, impacts.shotgun),
    "Piercing": (muzzles.piercing, rounds.piercing, impacts.piercing),
    "Explosive": (muzzles.explosive, rounds.explosive, impacts.explosive),
}
# Each grade's own hue, made bright enough to read as light.
GRADES = {
    "D": Heat("#D2542A", "#FF9A48", "#FFE2A8"),
    "C": Heat("#EE8214", "#FFC030", "#FFEC8A"),
    "B": Heat("#1C8FC8", "#3FD8E8", "#B8F8FF"),
    "A": Heat("#2C9E48", "#72E452", "#DAFFA0"),
    "S": Heat("#E8486E", "#FFD21F", "#FFF8B0"),
}


def weapon_pictures(kind):
    muzzle, flying, impact = KINDS[kind]
    for grade, heat in GRADES.items():
        yield f"Muzzle{kind}{grade}", flipbook(muzzle(heat), 128)
        yield f"Round{kind}{grade}", render(flying(heat), 128, 64)
        yield f"Impact{kind}{grade}", render(impact(heat), 256 if kind == "Explosive" else 128)


def bake():
    pictures = {name: picture for kind in KINDS for name, picture in weapon_pictures(kind)}
    pictures |= {name: render(body, 64) for name, body in particles.PICTURES.items()}
    pictures["Coin"] = render(particles.coin(), 128)
    for name, picture in pictures.items():
        write_png(f"{FOLDER}/{name}.png", picture)
    write_json(f"{FOLDER}/sprites.json", {"default": {"filter": "linear", "wrap": "clamp"}})
    contact_sheet("effects", list(pictures.values()), columns=15, ground="#B08A5C")


if __name__ == "__main__":
    bake()
