#pragma once

#include "ui/popups/feature_popup.h"

namespace cindervale::ui {

/// Sends an expedition off, counts it down and collects what it brings back.
class ExplorationPopup final : public FeaturePopup {
 public:
  explicit ExplorationPopup(IScreen& ui) : FeaturePopup(ui, PopupId::Exploration) {}

  void Build(Image& content) override;
  void Refresh() override;
  void LiveRefresh() override { Refresh(); }

 private:
  void ShowIdle() const;

  Handle<TextLabel> _explorationStatus;
  Handle<Button> _explorationAction;
};

}  // namespace cindervale::ui
