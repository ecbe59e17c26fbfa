/*
 * Adds one frame's share of the turn to the node's local rotation on every update.
 */
#include "world/atmosphere/drone_propeller_spinner.h"

#include "engine/core/time.h"
#include "engine/scene/fields.h"

namespace cindervale::world {

void DronePropellerSpinner::Describe(Fields& fields) { fields("degreesPerSecond", _degreesPerSecond); }

void DronePropellerSpinner::OnUpdate() {
  Node& node = GetNode();
  // Normalized each time, since rounding would otherwise pile up over many frames and pull the
  // quaternion off unit length.
  node.SetLocalRotation(glm::normalize(node.LocalRotation() * Euler(_degreesPerSecond * Time::Delta())));
}

}  // namespace cindervale::world
