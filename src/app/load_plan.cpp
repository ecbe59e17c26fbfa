#include "app/load_plan.h"

#include "backend/qorvex_leaderboard_backend.h"
#include "backend/qx.h"
#include "content/content_statics.h"
#include "content/developer_ui_policy.h"
#include "content/feature_scope.h"
#include "engine/scene/fields.h"
#include "engine/scene/scene.h"
#include "platform/backend/desktop_backend_services.h"
#include "session/companions.h"
#include "session/ports/port_statics.h"
#include "session/session_components.h"
#include "ui/components/ui_components.h"
#include "ui/shell/document_fidelity_ui.h"
#include "ui/shell/shell_components.h"
#include "world/world_setup.h"

namespace cindervale::app {
namespace {

constexpr const char* FirstScene = "Scenes/Main";

/// Keeps the developers' switches on for as long as the runtime lives.
struct HeldSwitches : Component {
  explicit HeldSwitches(const GameSwitches& switches) {
    if (switches.postLaunch) held.push_back(content::SoftLaunchFeatureScope::EnablePostLaunchForTests());
    if (switches.cheats) held.push_back(content::DeveloperUiPolicy::EnableCheatsForTests());
  }

  std::vector<content::ScopedSwitch> held;
};

/// A desktop has no notch, but the screen can be tried with one.
void ApplyDisplaySettings() {
  Resources::ReadJson("Display",
                      [](const JsonReader& json) { Fields()("safeArea", Screen::Current().safeFraction).Read(json); });
}

void RegisterComponentTypes() {
  world::RegisterWorldComponents();
  session::RegisterSessionComponents();
  ui::RegisterScreenComponents();
}

LoadPlan::Hooks ResetHooks() {
  return {
      RegisterComponentTypes,   content::ResetContentStatics, ui::ResetUiComponentStatics,
      world::ResetWorldStatics, session::ResetPortStatics,    session::SessionCompanions::Reset,
      backend::QX::Reset,
  };
}

LoadPlan::Hooks BeforeSceneHooks(const GameSwitches& switches) {
  return {
      [switches] { Scene::Backstage().CreateChild("Switches").Add<HeldSwitches>(switches); },
      ApplyDisplaySettings,
      ui::InstallScreen,
      platform::InstallDesktopBackendServices,
      backend::QorvexLeaderboardBackend::Register,
  };
}

LoadPlan::Hooks AfterSceneHooks() { return {}; }

/// The emptied canvas stays, so that the screen built on it is drawn with its designer skin.
void LeaveOutAuthoredCanvas(Node& scene) {
  Node* canvas = scene.FindDescendant(ui::DocumentFidelityUI::CanvasName);
  while (canvas && canvas->ChildCount() > 0) {
    Node& authored = canvas->Child(0);
    authored.SetParent(&Scene::Backstage());
    authored.Destroy();
  }
}

}  // namespace

LoadPlan MakeLoadPlan(const GameSwitches& switches) {
  LoadPlan plan{.resetStatics = ResetHooks(),
                .beforeScene = BeforeSceneHooks(switches),
                .scene = FirstScene,
                .afterScene = AfterSceneHooks()};
  if (switches.builtUi || switches.postLaunch) plan.editScene = LeaveOutAuthoredCanvas;
  return plan;
}

}  // namespace cindervale::app
