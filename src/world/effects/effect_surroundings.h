#pragma once

#include "engine/core/handle.h"
#include "engine/core/random.h"
#include "world/layer.h"

namespace cindervale::engine {
class Camera;
}

namespace cindervale::world {

class GameAudioService;

/// `camera` while it is active and enabled, else null.
Camera* LiveCamera(const Handle<Camera>& camera);

/// What a short-lived effect uses of the battle around it, given by whoever sets it off. The camera and the audio may
/// be missing or go away; the effect then faces nothing and makes no sound.
struct EffectSurroundings {
  /// The one the battle is seen through.
  Handle<Camera> camera;
  Handle<GameAudioService> audio;
  /// Draws scatter, spin and timing. It must outlive what it is given to.
  RandomSource* random = &Random::Source();

  /// The camera while it is active and enabled, else null.
  Camera* LiveCamera() const { return world::LiveCamera(camera); }
};

}  // namespace cindervale::world
