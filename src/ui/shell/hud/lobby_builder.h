#pragma once

#include "ui/screen/lobby_features.h"
#include "ui/screen/widget_factory.h"
#include "ui/shell/hud/lobby_buttons.h"

namespace cindervale::ui {

/// Lays out the lobby buttons of a HUD that is built in code, and registers them.
class LobbyBuilder {
 public:
  LobbyBuilder(WidgetFactory& widgets, LobbyButtons& lobby, CanvasRect& hud)
      : _widgets(widgets), _lobby(lobby), _hud(hud) {}

  void BuildOptionButton() const;
  void BuildSideButtons() const;
  /// The post-launch buttons.
  void BuildReferenceExpansionHud() const;

 private:
  void CreateTopUtilityButton(const LobbyButtonRow& row) const;
  /// `rowFromTop` counts from the top of the button's column.
  void CreateSideButton(const LobbyButtonRow& row, int rowFromTop) const;
  Button& CreateExpansionButton(LobbyFeatureId feature, const Box& box) const;
  void AddIcon(Button& button, const LobbyButtonRow& row, const Vec2& min, const Vec2& max) const;
  void AddCaption(Button& button, std::string_view caption) const;

  WidgetFactory& _widgets;
  LobbyButtons& _lobby;
  CanvasRect& _hud;
};

}  // namespace cindervale::ui
