#pragma once

#include "content/shared/definitions.h"
#include "world/art/art_references.h"

namespace cindervale::world {

/// Builds a monster of the definition's colour and shape out of primitives, for an enemy that has no art.
/// Returns the material of its body, which nothing else shares.
MaterialRef BuildProceduralCreature(Node& root, const EnemyDefinition& definition, bool isBoss);

}  // namespace cindervale::world
