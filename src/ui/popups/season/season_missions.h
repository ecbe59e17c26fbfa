#pragma once

#include <vector>

#include "ui/screen/screen_feature.h"
#include "ui/screen/widget_access.h"

namespace cindervale::ui {

class PanelBuilder;

/// The daily missions in a list that scrolls: those to claim first, then those under way, then those claimed.
class SeasonMissions final : public ScreenFeature {
 public:
  using ScreenFeature::ScreenFeature;

  void Build(const PanelBuilder& page);
  /// The first call makes the cards.
  void Refresh();
  void UpdateSeasonMissionTimer() const;

 private:
  /// In the order of the list.
  enum class Standing : int { Claimable, UnderWay, Claimed };

  struct Card {
    int mission;
    Handle<CanvasRect> rect;
    Handle<CanvasRect> progressFill;
    Handle<TextLabel> progressText;
    Handle<Button> claimButton;
    Standing standing = Standing::UnderWay;
  };

  Card BuildCard(int mission);
  void RefreshCard(Card& card) const;

  Handle<TextLabel> _seasonMissionTimerText;
  Handle<CanvasRect> _seasonMissionList;
  /// From the top of the list down.
  std::vector<Card> _cards;
};

}  // namespace cindervale::ui
