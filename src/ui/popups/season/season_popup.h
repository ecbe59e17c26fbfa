#pragma once

#include "ui/popups/season/season_missions.h"
#include "ui/popups/season/season_rail.h"
#include "ui/screen/feature_ports.h"
#include "ui/screen/popup.h"

namespace cindervale::ui {

/// The season's level, its rewards and the daily missions. It fills the screen, however tall that is.
class SeasonPopup final : public Popup {
 public:
  SeasonPopup(IScreen& ui, IPurchaseOffers& offers)
      : Popup(ui, PopupId::Season), _rail(ui), _missions(ui), _offers(offers) {}

  void Build(Image& content) override;
  void Refresh() override;
  void LiveRefresh() override { _missions.UpdateSeasonMissionTimer(); }

 private:
  void BuildHeader(const PanelBuilder& page);
  void BuildLevelBar(const PanelBuilder& page);
  void BuildVipOffer(const PanelBuilder& page);

  SeasonRail _rail;
  SeasonMissions _missions;
  Handle<TextLabel> _seasonGemText;
  Handle<TextLabel> _seasonEndText;
  Handle<TextLabel> _seasonLevelText;
  Handle<TextLabel> _seasonXpText;
  Handle<CanvasRect> _seasonXpFill;
  IPurchaseOffers& _offers;
};

}  // namespace cindervale::ui
