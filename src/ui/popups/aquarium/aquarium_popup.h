#pragma once

#include <array>

#include "ui/popups/aquarium/fish_tank.h"
#include "ui/screen/popup.h"

namespace cindervale::ui {

class PanelBuilder;

/// The tank, what its fish add to the cat's attack, and the two ways to draw another.
class AquariumPopup final : public Popup {
 public:
  explicit AquariumPopup(IScreen& ui) : Popup(ui, PopupId::Aquarium), _tank(ui) {}

  void Build(Image& content) override;
  void Subscribe(CindervaleGame& game) override;
  void Refresh() override;

 private:
  struct DrawCard {
    Handle<Button> button;
    Handle<TextLabel> cost;
  };

  void BuildTank(const PanelBuilder& sheet);
  void BuildDrawCards(const PanelBuilder& sheet);
  DrawCard BuildFishDrawCard(const PanelBuilder& sheet, std::string_view name, std::string_view skin,
                             std::string_view title, std::string_view iconPath, double x, ClickAction action);

  FishTank _tank;
  /// Attack, critical chance, critical damage.
  std::array<Handle<TextLabel>, 3> _referenceAquariumStats;
  Handle<TextLabel> _aquariumCountText;
  DrawCard _freeDraw;
  DrawCard _gemDraw;
};

}  // namespace cindervale::ui
