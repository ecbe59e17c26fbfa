#pragma once

#include <cstddef>
#include <optional>

#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "world/enemies/enemy_surroundings.h"

namespace cindervale::engine {
class Camera;
class FadeGroup;
class Image;
class Node;
}  // namespace cindervale::engine

namespace cindervale::world {

/// The bar over an enemy's head. It lives on the battle view's canvas and follows an anchor on the enemy; one pass
/// just before the canvases are drawn places them all. Without a battle view there is only the anchor.
class EnemyHealthBar {
 public:
  struct Mount {
    Node* parent = nullptr;
    Vec3 position{};
    /// 0 when unknown, which gives the widest bar.
    double bodyWidth = 0;
  };

  /// Visible from the start only for a boss.
  EnemyHealthBar(const Mount& mount, bool isBoss, ObjectId enemyId, const EnemySurroundings& around);
  ~EnemyHealthBar() { Unlist(); }
  EnemyHealthBar(const EnemyHealthBar&) = delete;
  EnemyHealthBar& operator=(const EnemyHealthBar&) = delete;

  const Node* Anchor() const { return _anchor.Get(); }
  void SetVisible(bool visible);
  void SetFill(double fraction);
  /// Takes the bar off the canvas.
  void Dismantle();

  static void ResetRegistry();

 private:
  void CreateIfMissing();
  void List();
  void Unlist();
  /// Over the anchor, facing the camera. Nothing without a camera.
  void LayOut();

  Handle<SoftLaunchBattleView> _view;
  Handle<Camera> _camera;
  bool _isBoss;
  ObjectId _enemyId;
  double _worldWidth;
  bool _visible;
  Handle<Node> _anchor;
  Handle<FadeGroup> _bar;
  Handle<Image> _fill;
  std::optional<std::size_t> _listIndex;
};

}  // namespace cindervale::world
