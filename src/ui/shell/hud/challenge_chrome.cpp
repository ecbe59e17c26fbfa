/*
 * Switches the HUD between normal play and a challenge: on entering, it hides the active children
 * of the HUD root that are not on the keep list, and on leaving it shows those same nodes.
 * RefreshChallengeChrome can be called every frame, as the hiding and showing happen only when the
 * mode changes.
 */
#include "ui/shell/hud/challenge_chrome.h"

#include <algorithm>

#include "session/cindervale_game.h"
#include "ui/screen/screen.h"
#include "ui/screen/widget_factory.h"
#include "ui/shell/hud/caption_ribbon.h"

namespace cindervale::ui {
namespace {

constexpr auto ChallengeChromeKeep =
    NameList("ProgressTrack", "Stage", "Mode", "Rounds", "Timer", "Crosshair", "Toast", "ChallengeExit",
             "DeveloperFpsButton", "Upgrade_0", "Upgrade_1", "Upgrade_2");

/// The way out of a challenge reads larger than the other captions.
constexpr double ExitCaptionSize = 30;

bool StaysInChallenge(const Node& node) { return std::ranges::count(ChallengeChromeKeep, node.Name()) > 0; }

}  // namespace

void ChallengeChrome::Bind(const AuthoredBinder& hud) {
  _challengeExitButton = hud.Click("ChallengeExit", ExitAction());
  SetActive(_challengeExitButton, false);
}

void ChallengeChrome::BuildChallengeExitButton(CanvasRect& hud) {
  WidgetFactory& widgets = Widgets();
  _challengeExitButton =
      widgets.CreateSkinButton("ChallengeExit", hud, "나가기", ExitCaptionSize, "ButtonCoral", ExitAction());
  widgets.PlaceFromTop(_challengeExitButton, {866, 140, 190, 96});
  PlaceCaptionOnRibbon(widgets, *_challengeExitButton, {0.06, 0.14}, {0.94, 0.86}, ExitCaptionSize);
  SetActive(_challengeExitButton, false);
}

void ChallengeChrome::RefreshChallengeChrome() {
  const bool challenge = Game().Mode() == RunMode::Challenge;
  SetActive(_challengeExitButton, challenge);
  // Without a HUD root the flag is left as it was, so a later call picks the change up.
  if (challenge == _challengeChromeHidden || !Ui().HudRoot()) return;

  _challengeChromeHidden = challenge;
  if (challenge) {
    for (Node* child : Ui().HudRoot()->GetNode().Children()) {
      // Nodes that are already inactive are not recorded, so leaving the challenge does not reveal
      // them.
      if (child->IsActiveSelf() && !StaysInChallenge(*child)) _challengeHiddenChrome.emplace_back(child);
    }
  }
  // Serves both ways: it hides the listed nodes on entering and shows them on leaving, and only
  // then is the list emptied.
  for (const Handle<Node>& node : _challengeHiddenChrome) SetActive(node, !challenge);
  if (!challenge) _challengeHiddenChrome.clear();
}

ClickAction ChallengeChrome::ExitAction() const {
  return [this] { Game().ExitChallenge(); };
}

}  // namespace cindervale::ui
