#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "widgets/ui_motion_catalog.h"
#include "world/layer.h"

namespace cindervale::engine {
class Image;
}

namespace cindervale::world {

/// The red edge of the screen when an enemy lands a hit. It runs on real time, and its node is active only meanwhile.
class PlayerHitFlash final : public Component {
 public:
  using Profile = ui::UiPlayerHitFeedbackProfile;

  /// A new child that covers the canvas.
  static PlayerHitFlash& Build(Node& canvas, const Profile& profile);
  /// Starts from the peak, also in the middle of a flash.
  void Play(const Profile& profile);

 private:
  void UpdateVignette(const Profile& profile);
  Routine Animate(Profile profile);

  Handle<Image> _image;
  double _clearFraction = NotANumber;
  double _edgeSoftness = NotANumber;
};

}  // namespace cindervale::world
