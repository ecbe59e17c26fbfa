/*
 * Builds and moves a reward pop made of two nodes, one for the icon and one for the number, that
 * lie on different layers. The component sits on the icon's node, so whatever happens to that node
 * has to be repeated for the text: Begin raises and shows it, Animate moves and fades it,
 * OnDisable hides it and OnDestroy destroys it.
 */
#include "world/battle_view/reward_pop.h"

#include "content/soft_launch_content.h"
#include "engine/canvas/fade_group.h"
#include "engine/scene/node.h"
#include "world/battle_view/battle_widgets.h"

namespace cindervale::world {
namespace {

constexpr Vec2 PopSize{240, 76};
constexpr double FontSize = 33;
/// As shares of the pop's width.
constexpr double IconWidth = 0.28;
constexpr double TextLeft = 0.23;

constexpr double RiseSpeed = 80;
constexpr double FadeStartSeconds = 0.45;
constexpr double LifeSeconds = 0.8;

FadeGroup& CreateRoot(std::string name, Node& layer) {
  CanvasRect& rect = CanvasRect::Create(std::move(name), layer);
  rect.SetSizeDelta(PopSize);
  return rect.GetNode().Add<FadeGroup>();
}

}  // namespace

RewardPop& RewardPop::Build(Node& iconLayer) {
  Node* textLayer = iconLayer.Parent()->Find(TextLayerName);
  FadeGroup& iconGroup = CreateRoot("RewardPop", iconLayer);
  // Without a text layer beside the icon layer, the number goes on the icon layer itself.
  FadeGroup& textGroup = CreateRoot("RewardTextPop", textLayer ? *textLayer : iconLayer);

  auto& pop = iconGroup.GetNode().Add<RewardPop>();
  pop._iconGroup = iconGroup;
  pop._textGroup = textGroup;
  pop._money = CreateImage("Money", iconGroup.GetNode(), Color::White);
  pop._money->SetKeepAspect(true);
  pop._label = CreateText("Amount", textGroup.GetNode(), "", FontSize, Color::White);
  pop._label->GetRect().Pin({TextLeft, 0}, {1, 1});
  return pop;
}

void RewardPop::Begin(const Vec2& point, std::int64_t amount, const SpriteRef& icon, Color amountColor,
                      double iconSize) {
  _point = KeepOnScreen(point);
  // FloatingLayer raises and activates the node of the component only, so the text needs both
  // here.
  _textGroup->GetNode().MoveToLast();
  _textGroup->GetNode().SetActive(true);
  _label->SetText("+" + SoftLaunchContent::FormatNumber(static_cast<double>(amount)));
  _label->SetColor(amountColor);

  _money->SetSprite(icon);
  if (iconSize > 0) {
    _money->GetRect().Place({IconWidth / 2, 0.5}, {0.5, 0.5}, {0, 0}, Vec2(iconSize));
  } else {
    _money->GetRect().Pin({0, 0}, {IconWidth, 1});
  }
}

// Like the damage numbers, a pop keeps out of the sides, where the side buttons stand over the fight.
Vec2 RewardPop::KeepOnScreen(Vec2 point) const {
  const Node* layer = GetNode().Parent();
  const double width = layer && layer->Get<CanvasRect>() ? layer->Get<CanvasRect>()->Size().x : 0;
  if (width <= 0) return point;
  // The point is turned into a share of the width, counted from the left, and back again. On a
  // layer 1080 wide, x = 270 becomes 0.75, and the pop's half width becomes 120 / 1080 = 0.11.
  point.x = (KeepBetweenSideClearances(0.5 + point.x / width, PopSize.x / 2 / width) - 0.5) * width;
  return point;
}

bool RewardPop::Animate(double elapsed) {
  if (elapsed >= LifeSeconds) return false;
  for (FadeGroup* group : {_iconGroup.Get(), _textGroup.Get()}) {
    group->GetRect().SetAnchoredPosition(_point + Vec2(0, RiseSpeed * elapsed));
    // Opaque for the first 0.45 s, then linear: at 0.625 s the alpha is one half.
    group->SetAlpha(1 - InverseLerp(FadeStartSeconds, LifeSeconds, elapsed));
  }
  return true;
}

void RewardPop::OnDisable() {
  // When it is the whole canvas that goes dark, the text goes and comes back with it.
  if (_textGroup && !GetNode().IsActiveSelf()) _textGroup->GetNode().SetActive(false);
}

void RewardPop::OnDestroy() {
  // The text is no child of this node and would otherwise be left behind.
  if (_textGroup) _textGroup->GetNode().Destroy();
}

}  // namespace cindervale::world
