/*
 * Brings the whole game to a chosen state by way of its save: a first start makes the record, the
 * change is applied and saved, and a second start on the same folders begins from it. The rest
 * waits in simulated frames for a condition and finds nodes on the canvas by name.
 */
#include "support/screen_fixture.h"

#include <stdexcept>

#include "engine/core/format.h"
#include "engine/scene/scene.h"

namespace cindervale::test {

using namespace engine;

void ScreenTest::StartWith(const Change& change) {
  Start();
  simulation->Step();
  change(Progress());
  Progress().RecordBestProgress();
  if (!Game().SaveProgress()) throw std::runtime_error("The arranged record was not saved.");
  Start();
  simulation->Wait(0.1);
}

void ScreenTest::StartAsRegular(const Change& change) {
  StartWith([&](content::PlayerProgress& progress) {
    Game().ClaimAttendance();
    progress.HasCompletedFirstAttackUpgradeTutorial = true;
    progress.HasClearedFirstChallenge = true;
    progress.HasCompletedFirstWeaponDraw = true;
    progress.HasCompletedEarlyTutorial = true;
    // Runs last, so that a test can undo any of the flags set above.
    if (change) change(progress);
  });
}

void ScreenTest::RunUntil(const std::function<bool()>& condition, double mostSeconds, int callerLine) {
  for (auto frames = playtest::Simulation::FramesIn(mostSeconds); !condition(); simulation->Step()) {
    // The condition is checked before the count, so it gets a last look after the final step: a
    // budget of 2 frames allows 2 steps and 3 checks.
    if (frames-- <= 0) throw std::runtime_error(Format("Waited in vain at line {0}.", callerLine));
  }
}

bool ScreenTest::HasPopup(ui::PopupId id) const {
  const app::GameSwitches& on = options.launch.switches;
  // Either switch rules out the authored screen. `AuthoredOrPostLaunch` is thus absent only when
  // `builtUi` is on and `postLaunch` is off.
  const bool authored = !on.builtUi && !on.postLaunch;
  switch (ui::FormOf(id)) {
    case ui::PopupForm::Closed:
      return false;
    case ui::PopupForm::Everywhere:
      return true;
    case ui::PopupForm::AuthoredOrPostLaunch:
      return authored || on.postLaunch;
    case ui::PopupForm::PostLaunch:
      return on.postLaunch;
    case ui::PopupForm::Developer:
      return on.cheats;
  }
  return false;
}

ui::DocumentFidelityUI& ScreenTest::Ui() {
  return *Handle<ui::DocumentFidelityUI>(Scene::Find<ui::DocumentFidelityUI>());
}

session::CindervaleGame& ScreenTest::Game() { return *Handle(Scene::Find<session::CindervaleGame>()); }

Node& ScreenTest::Named(std::string_view name) const {
  Node* node = Ui().CanvasNode()->FindDescendant(name);
  if (!node) throw std::invalid_argument("The canvas has no " + std::string(name));
  return *node;
}

}  // namespace cindervale::test
