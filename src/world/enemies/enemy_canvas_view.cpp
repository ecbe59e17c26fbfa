/*
 * Builds a picture with a health bar as its child on the battle view's enemy layer, then moves and
 * scales the two together from a world position. The constructor does all the building; without a
 * layer it leaves both image handles empty, and later calls test them and do nothing. Nothing here
 * updates by itself, so the picture stays where it was built until Follow is called.
 */
#include "world/enemies/enemy_canvas_view.h"

#include <cmath>
#include <utility>

#include "engine/canvas/image.h"
#include "engine/core/format.h"
#include "engine/render/camera.h"
#include "engine/scene/node.h"
#include "world/battle_view/battle_widgets.h"
#include "world/battle_view/enemy_billboards.h"
#include "world/battle_view/soft_launch_battle_view.h"
#include "world/enemies/hit_box.h"

namespace cindervale::world {
namespace {

constexpr Vec2 FeetPivot{0.5, 0};
constexpr Color BackColor = Color::Hex(0x4B2C1C);
/// The bar spans the middle of the picture's width, just above its top.
constexpr double BarLeft = 0.2;
constexpr double BarRight = 0.8;
constexpr double BarGap = 8;

/// Sizes are in the layer's units, before the perspective scale.
struct ViewStyle {
  double size;
  double bob;
  Color fill;
  double barThickness;
  double outline;
  double inset;
};
constexpr ViewStyle RegularStyle{300, 16, Color::Hex(0x75D75D), 24, 1.5, 3};
constexpr ViewStyle BossStyle{620, 10, Color::Hex(0xF46E78), 34, 2, 4};

}  // namespace

EnemyCanvasView::EnemyCanvasView(SoftLaunchBattleView& view, const EnemyArtChoice& choice, ObjectId enemyId)
    : _view(view), _isBoss(choice.isBoss) {
  Node* layer = view.EnemyLayer();
  if (!layer) return;
  const ViewStyle& style = _isBoss ? BossStyle : RegularStyle;

  _picture = CreateImage(Format("EnemyView_{0}", enemyId), *layer, Color::White);
  _picture->SetSprite(view.Billboards().CreateEnemySprite(choice));
  _picture->SetKeepAspect(true);
  // The pivot is the bottom middle, so Follow places the feet and a change of scale keeps them
  // where they are.
  _picture->GetRect().Place({0.5, 0.5}, FeetPivot, {0, 0}, Vec2(style.size));

  Image& back = CreateImage("HealthBack", _picture->GetNode(), BackColor);
  // For a regular enemy of size 300 the bar runs from 20% to 80% of the width, 180 units, and from
  // 8 to 32 units above the top edge.
  back.GetRect().Pin({BarLeft, 1}, {BarRight, 1}, {0, BarGap}, {0, BarGap + style.barThickness});
  _fill = DressHealthBar(back, style.outline, style.fill, style.inset);
}

void EnemyCanvasView::Follow(const Vec3& worldPosition, double bobAngle, const Camera* camera) {
  const SoftLaunchBattleView* view = _view.Get();
  if (!_picture || !view) return;
  const double depth = worldPosition.z - (camera ? camera->GetNode().Position().z : 0);
  const double bob = (_isBoss ? BossStyle : RegularStyle).bob;

  // The bob is added after the projection, so it is as high far away as near: up to 16 units
  // either way for a regular enemy.
  const Vec2 point = view->Project(worldPosition) + Vec2(0, bob * std::sin(bobAngle));
  const double scale = SoftLaunchBattleView::PerspectiveScale(depth, _isBoss);
  // Moving the node itself spares each frame a layout of the rectangles above it.
  Node& node = _picture->GetNode();
  // Both applied values begin as NaN, which equals nothing, so the first call writes them.
  if (std::exchange(_appliedPoint, point) != point) node.SetLocalPosition(Vec3(point, 0));
  if (std::exchange(_appliedScale, scale) != scale) node.SetLocalScale(scale);
}

void EnemyCanvasView::SetFill(double fraction) {
  if (_fill) _fill->SetFillAmount(fraction);
}

std::optional<Rect> EnemyCanvasView::ScreenBounds() const {
  return _picture ? UsableScreenBounds(_picture->GetRect().ScreenRect()) : std::nullopt;
}

void EnemyCanvasView::Dismantle() {
  if (_picture) _picture->GetNode().Destroy();
}

}  // namespace cindervale::world
