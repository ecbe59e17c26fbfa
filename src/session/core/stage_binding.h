#pragma once

#include <optional>

#include "engine/core/geometry.h"
#include "session/layer.h"

namespace cindervale::session {

struct SessionState;

/// Ties the session to the scene's streamed scenery: the ground the player walks on, and the stage's theme and sky.
class StageBinding {
 public:
  explicit StageBinding(SessionState& state) : _state(state) {}

  bool HasAuthoredStageEnvironment() const;
  /// Finds the streamer and takes the ground height from it. Needs the world root. Throws `InvalidOperationError` when
  /// the scene has no usable streamer.
  void LoadAuthoredStageEnvironment();
  /// Dresses the world for the stage of the saved record. Throws `InvalidOperationError` when the scene has no sky.
  void ApplyTheme();

  /// How far the bend of the road lowers the point on screen.
  static double StageCurveDrop(const Vec3& worldPosition);
  /// Where the ray meets the ground as the player sees it, bend included.
  std::optional<Vec3> TryRaycastWalkableGround(const Ray& ray, double maxDistance) const;

 private:
  SessionState& _state;
};

}  // namespace cindervale::session
