#pragma once

#include "ui/screen/popup.h"

namespace cindervale::ui {

class PanelBuilder;

/// The switch for buying upgrades automatically. It has no authored form.
class AutomationPopup final : public Popup {
 public:
  explicit AutomationPopup(IScreen& ui) : Popup(ui, PopupId::Automation) {}

  void Build(Image& content) override;
  void Refresh() override;

 private:
  void BuildFrame(const PanelBuilder& page);
  void BuildAutomationOffer(const PanelBuilder& page);

  Handle<TextLabel> _autoUpgradeStatus;
  Handle<Button> _autoUpgradeButton;
};

}  // namespace cindervale::ui
