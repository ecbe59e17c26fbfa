#pragma once

#include "ui/screen/feature_ports.h"
#include "ui/screen/popup.h"

namespace cindervale::ui {

class PanelBuilder;

/// The way into the diamond mine, with the offer of more tickets beneath it.
class MinePopup final : public Popup {
 public:
  MinePopup(IScreen& ui, IPurchaseOffers& offers) : Popup(ui, PopupId::Mine), _offers(offers) {}

  void Build(Image& content) override;
  void Refresh() override;

 private:
  void BuildRules(const PanelBuilder& frame);
  void BuildEntry(const PanelBuilder& frame);
  void BuildMineOffer(const PanelBuilder& page);

  Handle<TextLabel> _mineTicketText;
  Handle<Button> _mineStartButton;
  IPurchaseOffers& _offers;
};

}  // namespace cindervale::ui
