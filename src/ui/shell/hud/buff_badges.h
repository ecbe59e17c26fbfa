#pragma once

#include "ui/screen/widget_factory.h"
#include "ui/shell/hud/lobby_buttons.h"

namespace cindervale::ui {

/// The attack and income badges, which open the buffs popup. Both buffs are permanent, so once the feature is unlocked
/// an authored badge shows an infinity mark on a red ground; a built one has only its icon.
class BuffBadges final : public ScreenFeature {
 public:
  BuffBadges(IScreen& ui, LobbyButtons& lobby) : ScreenFeature(ui), _lobby(lobby) {}

  void Bind(const AuthoredBinder& hud);
  void BuildSoftLaunchBuffHud(CanvasRect& hud) const;
  void Update() const;

 private:
  struct Badge {
    Handle<TextLabel> timeLabel;
    Handle<Image> infinity;
    Handle<Image> background;
    Color inactiveBackgroundColor = Color::White;

    void SetBuffTimePresentation(bool unlocked, bool permanent) const;
    void SetBuffBackgroundTint(bool active) const;
  };

  Badge BindAuthoredBuffBadge(const AuthoredBinder& badge) const;
  void BuildHudBuffBadge(CanvasRect& hud, std::string_view name, const WidgetFactory::Picture& icon, double top) const;

  LobbyButtons& _lobby;
  Badge _attack;
  Badge _income;
};

}  // namespace cindervale::ui
