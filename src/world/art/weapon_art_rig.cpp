/*
 * Exposes the rig's muzzle node to the field system under "muzzle".
 */
#include "world/art/weapon_art_rig.h"

#include "engine/scene/fields.h"

namespace cindervale::world {

void WeaponArtRig::Describe(Fields& fields) { fields("muzzle", _muzzle); }

}  // namespace cindervale::world
