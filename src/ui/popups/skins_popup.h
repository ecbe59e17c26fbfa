#pragma once

#include <array>
#include <optional>

#include "ui/screen/popup.h"

namespace cindervale::ui {

class PanelBuilder;

/// The cat's skins: tap an unlocked one to wear it, or the first locked one to buy it.
class SkinsPopup final : public Popup {
 public:
  explicit SkinsPopup(IScreen& ui) : Popup(ui, PopupId::Skins) {}

  void Build(Image& content) override;
  void Refresh() override;

 private:
  struct Wardrobe {
    int unlocked;
    int selected;

    bool operator==(const Wardrobe&) const = default;
  };

  void BuildHeader(const PanelBuilder& sheet);
  void BuildGrid(const PanelBuilder& sheet);
  void RefreshReferenceSkinGrid();
  void BuildCard(int index, const Wardrobe& wardrobe);
  void BuildPrice(const PanelBuilder& card);
  void HandleReferenceSkinCard(int index);

  Handle<CanvasRect> _skinGrid;
  std::array<Handle<TextLabel>, 3> _referenceSkinStats;
  /// Of the next skin; empty once all are unlocked.
  Handle<Button> _skinUnlockButton;
  Handle<TextLabel> _skinUnlockText;
  /// What the cards show.
  std::optional<Wardrobe> _rendered;
};

}  // namespace cindervale::ui
