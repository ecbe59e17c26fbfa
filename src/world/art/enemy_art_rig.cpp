/*
 * Lists the rig's fields through Describe and raises lengths that are too small in OnLoaded, so
 * that the getters need no checks of their own.
 */
#include "world/art/enemy_art_rig.h"

#include "engine/render/renderer.h"
#include "engine/scene/fields.h"

namespace cindervale::world {

void EnemyArtRig::Describe(Fields& fields) {
  fields("aimTarget", _aimTarget)("healthBarAnchor", _healthBarAnchor)("primaryHitRenderer", _primaryHitRenderer);
  fields("overrideCapsule", _overrideCapsule)("capsuleCenter", _capsuleCenter);
  fields("capsuleHeight", _capsuleHeight)("capsuleRadius", _capsuleRadius);
  fields("groundEmbedDepth", _groundEmbedDepth)("applyAutomaticBossScale", _applyAutomaticBossScale);
  fields("fallbackAimHeight", _fallbackAimHeight)("fallbackHealthBarHeight", _fallbackHealthBarHeight);
}

void EnemyArtRig::OnLoaded() {
  constexpr double SmallestLength = 0.01;
  // Zero and negative lengths become 0.01. The height is not compared with the radius here:
  // CapsuleHeight does that on reading, so a height of 0.5 with a radius of 0.43 reads as 0.86.
  for (double* length : {&_capsuleHeight, &_capsuleRadius, &_fallbackAimHeight, &_fallbackHealthBarHeight}) {
    *length = std::max(*length, SmallestLength);
  }
  _groundEmbedDepth = std::max(_groundEmbedDepth, 0.0);
}

}  // namespace cindervale::world
