#pragma once

#include <optional>

#include "engine/core/geometry.h"
#include "engine/core/handle.h"
#include "world/art/enemy_art_choice.h"

namespace cindervale::engine {
class Camera;
class Image;
}  // namespace cindervale::engine

namespace cindervale::world {

class SoftLaunchBattleView;

/// An enemy drawn flat on the battle view's enemy layer rather than in the world: its picture stands where the camera
/// sees its feet, shrinks with depth, bobs, and carries a bar of its own. Nothing is drawn without that layer.
class EnemyCanvasView {
 public:
  EnemyCanvasView(SoftLaunchBattleView& view, const EnemyArtChoice& choice, ObjectId enemyId);
  EnemyCanvasView(const EnemyCanvasView&) = delete;
  EnemyCanvasView& operator=(const EnemyCanvasView&) = delete;

  /// `bobAngle` is in radians; a whole turn takes the picture up and down once.
  void Follow(const Vec3& worldPosition, double bobAngle, const Camera* camera);
  void SetFill(double fraction);
  /// The picture's box in pixels.
  std::optional<Rect> ScreenBounds() const;
  void Dismantle();

 private:
  Handle<SoftLaunchBattleView> _view;
  bool _isBoss;
  Handle<Image> _picture;
  Handle<Image> _fill;
  Vec2 _appliedPoint{NotANumber};
  double _appliedScale = NotANumber;
};

}  // namespace cindervale::world
