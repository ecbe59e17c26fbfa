#pragma once

#include <string>
#include <vector>

#include "ui/screen/screen_feature.h"
#include "ui/screen/widget_access.h"

namespace cindervale::ui {

class PanelBuilder;

/// The season's tiers in a row that scrolls: the free reward above each, the VIP one below.
class SeasonRail final : public ScreenFeature {
 public:
  using ScreenFeature::ScreenFeature;

  void Build(const PanelBuilder& page);
  /// The first call makes the cards and scrolls to the player's level.
  void Refresh();

 private:
  struct Track;
  static const Track Tracks[2];

  struct Card {
    const Track* track;
    int tier;
    Handle<Button> button;
    Handle<Image> face;
    Handle<TextLabel> label;
    Handle<Node> claimed;
    Handle<Node> lock;
    /// What the tier pays, as its label says until it is claimed.
    std::string reward;
  };

  void BuildSeasonRewardItems();
  Card BuildCard(const PanelBuilder& row, const Track& track, int tier);
  void RefreshCard(const Card& card) const;

  Handle<CanvasRect> _seasonRewardRow;
  std::vector<Card> _cards;
};

}  // namespace cindervale::ui
