#pragma once

#include <cstdint>

#include "engine/core/color.h"
#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "world/art/art_references.h"

namespace cindervale::engine {
class FadeGroup;
class Image;
class TextLabel;
}  // namespace cindervale::engine

namespace cindervale::world {

/// An icon and "+amount" that rise and fade, on a `FloatingLayer` of the overlay. The text lies on that layer's
/// sibling `TextLayerName`, so that no pop's icon covers another's number.
class RewardPop final : public Component {
 public:
  static constexpr std::size_t MaxPooled = 64;
  static constexpr const char* TextLayerName = "RewardTextLayer";

  static RewardPop& Build(Node& iconLayer);
  bool IsWhole() const { return _iconGroup && _textGroup && _money && _label; }
  /// `point` is from the middle of the overlay. An icon size of 0 fits the icon to the pop.
  void Begin(const Vec2& point, std::int64_t amount, const SpriteRef& icon, Color amountColor, double iconSize);
  bool Animate(double elapsed);

 private:
  Vec2 KeepOnScreen(Vec2 point) const;
  void OnDisable() override;
  void OnDestroy() override;

  Handle<FadeGroup> _iconGroup;
  Handle<FadeGroup> _textGroup;
  Handle<Image> _money;
  Handle<TextLabel> _label;
  Vec2 _point{};
};

}  // namespace cindervale::world
