/*
 * Declares the hunting popup, whose Build sets two handles that Refresh then writes to.
 */
#pragma once

#include "ui/popups/feature_popup.h"

namespace cindervale::ui {

/// The day's bounty on kills.
class HuntingPopup final : public FeaturePopup {
 public:
  explicit HuntingPopup(IScreen& ui) : FeaturePopup(ui, PopupId::Hunting) {}

  void Build(Image& content) override;
  void Refresh() override;
  // Both the text and the button depend on the kill count, so a live refresh redoes everything.
  void LiveRefresh() override { Refresh(); }

 private:
  Handle<TextLabel> _huntingStatus;
  Handle<Button> _huntingAction;
};

}  // namespace cindervale::ui
