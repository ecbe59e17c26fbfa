#include "world/effects/effect_surroundings.h"

#include "engine/render/camera.h"

namespace cindervale::world {

Camera* EffectSurroundings::LiveCamera() const {
  Camera* const seen = camera.Get();
  return seen && seen->IsActiveAndEnabled() ? seen : nullptr;
}

}  // namespace cindervale::world
