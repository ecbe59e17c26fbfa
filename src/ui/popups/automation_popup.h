#pragma once

#include "ui/screen/feature_ports.h"
#include "ui/screen/popup.h"

namespace cindervale::ui {

class PanelBuilder;

/// The switch for buying upgrades automatically. It has no authored form.
class AutomationPopup final : public Popup {
 public:
  AutomationPopup(IScreen& ui, IPurchaseOffers& offers) : Popup(ui, PopupId::Automation), _offers(offers) {}

  void Build(Image& content) override;
  void Refresh() override;

 private:
  void BuildFrame(const PanelBuilder& page);
  void BuildAutomationOffer(const PanelBuilder& page);

  Handle<TextLabel> _autoUpgradeStatus;
  Handle<Button> _autoUpgradeButton;
  IPurchaseOffers& _offers;
};

}  // namespace cindervale::ui
