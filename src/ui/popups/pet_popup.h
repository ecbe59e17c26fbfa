/*
 * Declares a popup built once from three parts: a status card, one slot per pet and the action
 * buttons. Build and refresh are separate passes that share the widget handles kept in the
 * members.
 */
#pragma once

#include <vector>

#include "ui/popups/feature_popup.h"

namespace cindervale::ui {

/// Recruits pets, grows the companion and chooses another.
class PetPopup final : public FeaturePopup {
 public:
  explicit PetPopup(IScreen& ui) : FeaturePopup(ui, PopupId::Pet) {}

  void Build(Image& content) override;
  void Refresh() override;

 private:
  struct Slot {
    Handle<Button> button;
    Handle<Image> card;
    Handle<Image> picture;
    Handle<TextLabel> level;
    Handle<Node> selected;
    Handle<Node> lock;
  };

  void BuildStatusCard(const PanelBuilder& frame);
  // Returns the handles of one pet's widgets by value; since _petSlots is indexed by pet id, slots
  // have to be stored in id order.
  Slot BuildSlot(const PanelBuilder& frame, int pet);
  void BuildActions(const PanelBuilder& frame);

  void RefreshStatus() const;
  void RefreshUpgradeButton() const;
  void RefreshSlot(int pet) const;

  Handle<TextLabel> _petStatus;
  /// By pet id.
  std::vector<Slot> _petSlots;
  Handle<Button> _petRecruitButton;
  Handle<Button> _petUpgradeButton;
};

}  // namespace cindervale::ui
