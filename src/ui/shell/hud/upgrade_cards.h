#pragma once

#include <array>
#include <cstdint>

#include "content/shared/enums.h"
#include "ui/screen/authored_binder.h"
#include "ui/screen/screen_feature.h"

namespace cindervale::ui {

/// The three coin upgrades along the bottom. A card that cannot be paid for yet fills up as the coins come in.
class UpgradeCards final : public ScreenFeature {
 public:
  using ScreenFeature::ScreenFeature;

  void BindAuthoredUpgradeButtons(const AuthoredBinder& hud);
  void BuildUpgradeButtons(CanvasRect& hud);
  void Refresh() const;

  /// Null when the canvas lacks that card.
  Button* ButtonOf(UpgradeKind kind) const { return _cards[static_cast<int>(kind)].button.Get(); }

 private:
  struct Card {
    Handle<Button> button;
    Handle<TextLabel> value;
    Handle<TextLabel> level;
    Handle<TextLabel> cost;
    Handle<Node> enabledState;
    Handle<Node> disabledState;
    Handle<CanvasRect> progressFill;

    void SetUpgradePurchaseState(bool maxLevel, std::int64_t currentCoins, std::int64_t requiredCoins) const;
  };

  Card& CardOf(UpgradeKind kind) { return _cards[static_cast<int>(kind)]; }
  void Buy(UpgradeKind kind) const;

  void BuildCard(CanvasRect& hud, UpgradeKind kind);
  void BuildPurchaseStates(Card& card) const;
  void BuildCostPill(Card& card) const;
  TextLabel& CreateCardText(std::string_view name, NodeRef parent, std::string_view value, double fontSize,
                            double minimumFontSize, TextAlign align = TextAlign::Center) const;
  Image& CreatePill(std::string_view name, NodeRef parent, Color color) const;

  std::array<Card, EnumCount<UpgradeKind>> _cards;
};

}  // namespace cindervale::ui
