/*
 * Resolves the handle once, so the check and the returned pointer concern the same camera.
 */
#include "world/effects/effect_surroundings.h"

#include "engine/render/camera.h"

namespace cindervale::world {

Camera* LiveCamera(const Handle<Camera>& camera) {
  Camera* const seen = camera.Get();
  return seen && seen->IsActiveAndEnabled() ? seen : nullptr;
}

}  // namespace cindervale::world
