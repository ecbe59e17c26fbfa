#pragma once

#include "content/shared/enums.h"
#include "engine/core/color.h"
#include "world/layer.h"

namespace cindervale::engine {
class Node;
}

// A gun and a hand made of primitive shapes, for when their art is missing. Each part owns its material.
namespace cindervale::world {

/// A kind that there is not is drawn as the pistol, as its muzzle sits.
void BuildWeaponSilhouette(Node& parent, WeaponKind kind, Color gradeColor);
/// How far along +z the silhouette's barrel ends.
double WeaponMuzzleDepth(WeaponKind kind);
void BuildFirstPersonHand(Node& anchor, int visualSlot, int skin);

}  // namespace cindervale::world
