#pragma once

#include "ui/shell/hud/buff_badges.h"
#include "ui/shell/hud/challenge_chrome.h"
#include "ui/shell/hud/crosshair.h"
#include "ui/shell/hud/lobby_buttons.h"
#include "ui/shell/hud/stage_map.h"
#include "ui/shell/hud/status_hud.h"
#include "ui/shell/hud/time_penalty_feedback.h"
#include "ui/shell/hud/upgrade_cards.h"

namespace cindervale::ui {

/// The layer that is always over the battle.
class Hud final : public ScreenFeature {
 public:
  using ScreenFeature::ScreenFeature;

  void BindAuthoredHud(const AuthoredBinder& root);
  void BuildHud(CanvasRect& root);
  void Subscribe(CindervaleGame& game) override;

  /// Every frame.
  void Update();
  /// When the session's state has changed.
  void Refresh();

  StatusHud status{Ui()};
  TimePenaltyFeedback timePenalty{Ui(), status};
  Crosshair crosshair{Ui()};
  LobbyButtons lobby{Ui()};
  BuffBadges buffs{Ui(), lobby};
  UpgradeCards upgrades{Ui()};
  ChallengeChrome chrome{Ui()};
  StageMap stageMap;
};

}  // namespace cindervale::ui
