#pragma once

#include "ui/screen/popup.h"

namespace cindervale::ui {

/// Asks before the cheats wipe the account. Cancelling leads back to them.
class CheatResetPopup final : public Popup {
 public:
  explicit CheatResetPopup(IScreen& ui) : Popup(ui, PopupId::CheatReset) {}

  void Bind(const AuthoredBinder& content) override;
  void Build(Image& content) override;

 private:
  void Cancel() const;
  void Confirm() const;
};

}  // namespace cindervale::ui
