#pragma once

#include "ui/popups/feature_popup.h"

namespace cindervale::ui {

/// The way into a boss raid.
class BossPopup final : public FeaturePopup {
 public:
  explicit BossPopup(IScreen& ui) : FeaturePopup(ui, PopupId::Boss) {}

  void Build(Image& content) override;
  void Refresh() override;

 private:
  Handle<TextLabel> _bossStatus;
  Handle<Button> _bossAction;
};

}  // namespace cindervale::ui
