"""Writes the art catalogue and the templates of every weapon kind and grade. The themes are edited by hand."""

import shots
from common import write_json

THEMES = ["Meadow", "Desert", "Snowfield", "Ruins", "Cinder"]
# Degrees that a gun is held above its line of fire. Along that line the player would see little but its butt.
BARREL_LIFT = 7


def weapon(kind, grade):
    gun = {
        "template": f"Art/Models/Guns/Gun_{kind}_{grade}",
        "components": {"WeaponArtRig": {"muzzle": "Muzzle"}},
        "overrides": {"Muzzle": {"rotation": [BARREL_LIFT, 0, 0]}},
    }
    return {"Kind": kind, "Grade": grade, "Prefab": gun}


def write_templates(name, kind, recipe):
    """One for each grade; returns their resource paths."""
    paths = [f"Art/Shots/{name}{kind}{grade}" for grade in shots.GRADES]
    for path, grade in zip(paths, shots.GRADES):
        write_json(f"{path}.json", recipe(kind, grade))
    return paths


def projectile_art(kind):
    return {
        "Kind": kind,
        "WorldSize": shots.KINDS[kind].length,
        "ProjectilePrefabsByGrade": write_templates("Round", kind, shots.flying_round),
        "MuzzleFlashPrefabsByGrade": write_templates("Muzzle", kind, shots.muzzle_flash),
        "ImpactPrefabsByGrade": write_templates("Impact", kind, shots.impact),
    }


def bake():
    for picture in shots.SHARED_PICTURES:
        write_json(f"{shots.shared_material(picture)}.json", shots.unlit(picture))
    write_json(
        "Art/WorldArtCatalog.json",
        {
            "StageThemes": [f"Art/Themes/{theme}" for theme in THEMES],
            "EnemySpriteMaterial": "Materials/Monster",
            "WeaponPrefabs": [weapon(kind, grade) for kind in shots.KINDS for grade in shots.GRADES],
            "LeftHandPrefab": "Art/Rig/PawLeft",
            "RightHandPrefab": "Art/Rig/PawRight",
            "ProjectilePrefabs": [projectile_art(kind) for kind in shots.KINDS],
            "ShellCasingPrefab": "Art/Rig/ShellCasing",
            "DebrisMaterial": "Materials/Debris",
            "AimReticleMaterial": "Materials/AimReticle",
            "CoinRewardSprite": "Art/Effects/Coin",
            "BossStageNodeActiveSprite": "Sprites/UI/Kit/StageNode_BossCurrent",
            "FloatingNumberFont": "Fonts/FloatingNumber",
            "FloatingNumberMaterial": "Materials/FloatingNumber",
        },
    )


if __name__ == "__main__":
    bake()
