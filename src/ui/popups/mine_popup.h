#pragma once

#include "ui/screen/popup.h"

namespace cindervale::ui {

class PanelBuilder;

/// The way into the diamond mine, with the offer of more tickets beneath it.
class MinePopup final : public Popup {
 public:
  explicit MinePopup(IScreen& ui) : Popup(ui, PopupId::Mine) {}

  void Build(Image& content) override;
  void Refresh() override;

 private:
  void BuildRules(const PanelBuilder& frame);
  void BuildEntry(const PanelBuilder& frame);
  void BuildMineOffer(const PanelBuilder& page);

  Handle<TextLabel> _mineTicketText;
  Handle<Button> _mineStartButton;
};

}  // namespace cindervale::ui
