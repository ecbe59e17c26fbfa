/*
 * Places enemy health bars on the battle view's canvas, each over an anchor node beneath its
 * enemy. A bar joins the shared registry when its image is created and leaves it through Dismantle
 * or the destructor; the first to join starts the one subscription that lays out all the listed
 * bars before rendering. LayOut lowers a bar by the bend of the world, turns it to the camera and
 * fades it near the skyline. If the layer was missing at construction, SetFill tries again to
 * create the image.
 */
#include "world/enemies/enemy_health_bar.h"

#include <vector>

#include "engine/canvas/canvases.h"
#include "engine/canvas/fade_group.h"
#include "engine/canvas/image.h"
#include "engine/core/format.h"
#include "engine/core/time.h"
#include "engine/render/bend.h"
#include "engine/render/camera.h"
#include "engine/scene/node.h"
#include "world/atmosphere/world_curve.h"
#include "world/battle_view/battle_widgets.h"
#include "world/battle_view/soft_launch_battle_view.h"

namespace cindervale::world {
namespace {

// A body 1 wide gets a bar 0.7 wide; the limits take over below a body width of about 0.46 and
// above about 1.93.
constexpr double WidthPerBodyWidth = 0.7;
constexpr double MinWidth = 0.32;
constexpr double MaxWidth = 1.35;
/// Bars fade out over the end of the bend, as a share of its greatest drop, so that none hangs over the crest.
constexpr double SkylineFadeStart = 0.55;
constexpr double SkylineFadeEnd = 1;

constexpr Color BedColor = Color::Hex(0x141820);

struct BarStyle {
  Color fill;
  /// In canvas units, like the inset.
  double outline;
  double inset;
  double thicknessPerWidth;
  double minThickness;
  double maxThickness;
};
constexpr BarStyle RegularStyle{Color::Hex(0x67E8A8), 1.5, 3, 0.13, 0.10, 0.14};
constexpr BarStyle BossStyle{Color::Hex(0xFB7185), 2, 4, 0.12, 0.15, 0.19};

struct Registry {
  std::vector<EnemyHealthBar*> bars;
  std::optional<ScopedSubscription> layoutPass;
  double greatestDrop = 0;
  std::int64_t greatestDropFrame = -1;
} registry;

double GreatestDrop() {
  // The exchange stores the current frame and compares the old one, so the shader's vector is read
  // once a frame however many bars ask.
  if (std::exchange(registry.greatestDropFrame, Time::Frame()) != Time::Frame()) {
    registry.greatestDrop = std::max(0.0, ShaderGlobals().GetVector(Bend::ParametersId).z);
  }
  return registry.greatestDrop;
}

double SkylineAlpha(double drop) {
  const double greatest = GreatestDrop();
  // With a greatest drop of 10, a drop of 7.75 is halfway from 0.55 to 1 and gives an alpha of
  // 0.5. A world without bend skips the division by zero and leaves bars opaque.
  return greatest > 0 ? 1 - InverseLerp(SkylineFadeStart, SkylineFadeEnd, std::abs(drop) / greatest) : 1;
}

}  // namespace

// The anchor's initializer reads `_visible`, so that field must stay declared before `_anchor`.
// The mount's parent must not be null.
EnemyHealthBar::EnemyHealthBar(const Mount& mount, bool isBoss, ObjectId enemyId, const EnemySurroundings& around)
    : _view(around.view),
      _camera(around.camera),
      _isBoss(isBoss),
      _enemyId(enemyId),
      _worldWidth(mount.bodyWidth > 0 ? Clamp(mount.bodyWidth * WidthPerBodyWidth, MinWidth, MaxWidth) : MaxWidth),
      _visible(isBoss),
      _anchor(mount.parent->CreateChild("HealthBar", _visible)) {
  _anchor->SetLocalPosition(mount.position);
  CreateIfMissing();
}

void EnemyHealthBar::SetVisible(bool visible) {
  _visible = visible;
  if (_anchor) _anchor->SetActive(visible);
  if (_bar) _bar->GetNode().SetActive(visible);
  LayOut();
}

void EnemyHealthBar::SetFill(double fraction) {
  CreateIfMissing();
  if (_fill) _fill->SetFillAmount(fraction);
}

void EnemyHealthBar::Dismantle() {
  Unlist();
  if (_bar) _bar->GetNode().Destroy();
}

void EnemyHealthBar::CreateIfMissing() {
  if (_bar || !_anchor) return;
  const SoftLaunchBattleView* view = _view.Get();
  Node* layer = view ? view->HealthBarLayer() : nullptr;
  if (!layer) return;

  const BarStyle& style = _isBoss ? BossStyle : RegularStyle;
  // A regular bar 0.32 wide would be 0.042 thick and is raised to 0.10; one 1.35 wide would be
  // 0.176 and is held to 0.14.
  const double thickness = Clamp(_worldWidth * style.thicknessPerWidth, style.minThickness, style.maxThickness);
  Image& bed = CreateImage(Format("WorldHealthBar_{0}", _enemyId), *layer, BedColor);
  bed.GetRect().SetSizeDelta(Vec2(_worldWidth, thickness) / WorldCanvasScale);
  Node& node = bed.GetNode();
  _bar = node.Add<FadeGroup>();
  _fill = DressHealthBar(bed, style.outline, style.fill, style.inset);

  node.SetActive(_visible);
  List();
  LayOut();
}

void EnemyHealthBar::List() {
  // A bar whose image went away and was created anew is still listed from before, and must not be
  // laid out twice.
  if (_listIndex) return;
  _listIndex = registry.bars.size();
  registry.bars.push_back(this);
  if (registry.layoutPass) return;
  registry.layoutPass = Canvases::BeforeRender().Subscribe([] {
    // LayOut neither lists nor unlists a bar, which this walk over the vector relies on.
    for (EnemyHealthBar* bar : registry.bars) bar->LayOut();
  });
}

void EnemyHealthBar::Unlist() {
  if (!_listIndex) return;
  EnemyHealthBar* last = registry.bars.back();
  // The last bar fills the gap, so leaving takes no search: when slot 1 of four leaves, the bar
  // from slot 3 moves there. If this bar is itself the last, it is written over itself, and the
  // reset below must come after that to clear its index.
  registry.bars[*_listIndex] = last;
  last->_listIndex = _listIndex;
  registry.bars.pop_back();
  _listIndex.reset();
}

void EnemyHealthBar::LayOut() {
  const Camera* camera = LiveCamera(_camera);
  if (!_visible || !camera || !_anchor || !_bar) return;

  const Vec3 anchor = _anchor->Position();
  const double drop = WorldCurve::VerticalOffset(anchor);
  const Vec3 position = anchor - AxisUp * drop;
  Node& node = _bar->GetNode();
  node.SetPosition(position);
  node.SetRotation(camera->GetNode().Rotation());
  // A bar nearer than the near plane, or behind the camera, is hidden by alpha alone; its node
  // stays active.
  _bar->SetAlpha(camera->WorldToViewport(position).z > camera->nearClip ? SkylineAlpha(drop) : 0);
}

void EnemyHealthBar::ResetRegistry() {
  // The indices go first: a bar destroyed later would otherwise reach into the emptied vector from
  // Unlist.
  for (EnemyHealthBar* bar : registry.bars) bar->_listIndex.reset();
  registry = {};
}

}  // namespace cindervale::world
