"""How a shot looks: its muzzle flash, its round and its impact, as node trees over the pictures in Art/Effects."""

from dataclasses import dataclass


@dataclass(frozen=True)
class Kind:
    flash_size: float
    flash_seconds: float
    length: float
    width: float
    impact_size: float
    sparks: int


KINDS = {
    "Single": Kind(flash_size=0.32, flash_seconds=0.085, length=0.6, width=0.15, impact_size=0.95, sparks=3),
    "Shotgun": Kind(flash_size=0.42, flash_seconds=0.1, length=0.36, width=0.1, impact_size=0.6, sparks=1),
    "Piercing": Kind(flash_size=0.38, flash_seconds=0.11, length=1.1, width=0.2, impact_size=0.95, sparks=3),
    "Explosive": Kind(flash_size=0.4, flash_seconds=0.13, length=0.5, width=0.25, impact_size=2.0, sparks=10),
}
GRADES = {"D": "#FF9A48", "C": "#FFC030", "B": "#3FD8E8", "A": "#72E452", "S": "#FFD21F"}
FLASH_GROWTH_PER_GRADE = 0.06
# Used by more than one renderer, which then share a material and so a draw.
SHARED_PICTURES = ["Dot", "Ring", "Smoke", "Spark", "Streak"] + [f"Round{k}{g}" for k in KINDS for g in GRADES]

# Later layers are drawn over earlier ones.
SMOKE, TRAIL, BODY, SPARKS, MUZZLE = range(1, 6)

SWELL = [[0, 0.45, 0, 3], [0.35, 1], [1, 1.1]]
FLARE = [[0, 0.7], [0.2, 1], [0.75, 0.95], [1, 0.6]]
SHRINK = [[0, 1], [1, 0, -1.5, 0]]
FADE_LATE = [[0.55, 1], [1, 0]]
FADE = [[0, 1, 0, -1], [1, 0]]


def unlit(picture, **properties):
    return {"shader": "Shaders/Unlit", "properties": {"_MainTex": f"Art/Effects/{picture}", **properties}}


def shared_material(picture):
    return f"Materials/Shots/{picture}"


def particles(name, picture, layer, stretch=0, position=None, **settings):
    material = shared_material(picture) if picture in SHARED_PICTURES else unlit(picture)
    renderer = {"material": material, "sortingOrder": layer} | ({"stretch": stretch} if stretch else {})
    node = {"name": name} | ({"position": position} if position else {})
    return node | {"components": {"ParticleSystem": {"duration": 0.01, **settings}, "ParticleRenderer": renderer}}


def quad(material, layer):
    return {"MeshRenderer": {"mesh": "Primitives/Quad", "material": material, "sortingOrder": layer}}


def muzzle_flash(kind, grade):
    style = KINDS[kind]
    size = round(style.flash_size * (1 + FLASH_GROWTH_PER_GRADE * list(GRADES).index(grade)), 3)
    flipbook = {"duration": style.flash_seconds, "peakSize": [size, size], "scaleOverLifetime": FLARE}
    sheet = unlit(f"Muzzle{kind}{grade}", _Grid=[2, 2])
    card = {"name": "Flash", "position": [0, 0.012, 0.13], "components": quad(sheet, MUZZLE) | {"MuzzleSpriteEffect": flipbook}}
    return {"children": [card]}


def trail(kind, grade):
    stream = {"duration": 1, "looping": True, "worldSpace": True, "rate": 60, "maxParticles": 24, "startDelay": 0.04}
    if kind == "Explosive":
        puff = {"lifetime": [0.22, 0.3], "size": [0.2, 0.3], "speed": [0.1, 0.4], "rotation": [0, 360]}
        return [particles("Trail", "Smoke", SMOKE, **stream, **puff, sizeOverLife=SWELL, alphaOverLife=FADE)]
    if kind == "Shotgun":
        return []
    ember = {"lifetime": 0.16 if kind == "Piercing" else 0.07, "size": 0.13, "color": GRADES[grade]}
    return [particles("Trail", "Dot", TRAIL, **stream, **ember, sizeOverLife=SHRINK)]


def flying_round(kind, grade):
    """Two crossed cards give it a body; since it is seen from behind, two dots give it a glowing tail.

    It is one unit long and lies wholly ahead of its origin, or it would start inside the gun and fill the view.
    """
    style = KINDS[kind]
    width = round(style.width / style.length, 2)
    card = {
        "name": "Card",
        "position": [0, 0, 0.5],
        "rotation": [0, -90, 0],
        "scale": [1, width, 1],
        "components": quad(shared_material(f"Round{kind}{grade}"), BODY),
    }
    fins = [{"name": "Fin", "rotation": [0, 0, roll], "children": [card]} for roll in (45, -45)]
    # They swell as the round recedes, so that it stays visible at the far end and small at the near one.
    dot = {"burst": 1, "maxParticles": 1, "lifetime": 1, "sizeOverLife": [[0, 0.3, 0, 5], [0.2, 1]]}
    halo = particles("Halo", "Dot", TRAIL, 0, [0, 0, 0.4], **dot, size=round(width * 2, 2), color=GRADES[grade])
    heart = particles("Heart", "Dot", SPARKS, 0, [0, 0, 0.4], **dot, size=width, color="#FFFBE8")
    return {"children": [*fins, halo, heart, *trail(kind, grade)]}


def blast_extras(centre):
    ring = {"burst": 1, "lifetime": 0.2, "size": 2.6, "color": "#FFF0C0", "sizeOverLife": SWELL, "alphaOverLife": FADE}
    smoke = {
        "burst": 5,
        "startDelay": 0.06,
        "radius": 0.5,
        "lifetime": [0.26, 0.38],
        "speed": [2.6, 3.8],
        "drag": 4,
        "acceleration": [0, 3, 0],
        "size": [0.45, 0.7],
        "rotation": [0, 360],
        "color": "#FFE8C8",
        "otherColor": "#D8BCB0",
        "sizeOverLife": [[0, 0.4, 0, 3], [0.35, 1], [1, 0, -2, 0]],
    }
    return [
        particles("Ring", "Ring", TRAIL, position=centre, **ring),
        particles("Smoke", "Smoke", SMOKE, position=centre, **smoke),
    ]


def impact(kind, grade):
    style = KINDS[kind]
    explosive = kind == "Explosive"
    # In front of the monster that was hit. Explosions are spawned at its feet.
    centre = [0, 1.2, -0.7] if explosive else [0, 0, -0.3]
    burst = {
        "burst": 1,
        "lifetime": 0.28 if explosive else 0.14,
        "size": style.impact_size,
        "rotation": [-25, 25] if explosive else [0, 360],
        "sizeOverLife": SWELL,
        "alphaOverLife": FADE_LATE,
    }
    sparks = {
        "burst": style.sparks,
        "lifetime": [0.25, 0.4] if explosive else [0.14, 0.22],
        "speed": [7, 11] if explosive else [3.5, 6],
        "drag": 5,
        "acceleration": [0, -6, 0],
        "size": [0.3, 0.45] if explosive else [0.2, 0.3],
        "color": GRADES[grade],
        "otherColor": "#FFFFFF",
        "sizeOverLife": SHRINK,
    }
    return {
        "children": [
            particles("Burst", f"Impact{kind}{grade}", BODY, position=centre, **burst),
            particles("Sparks", "Streak" if explosive else "Spark", SPARKS, 0.04 * explosive, centre, **sparks),
            *(blast_extras(centre) if explosive else []),
        ]
    }
