/*
 * Puts together the plan by which the runtime brings the game up: statics to reset, hooks before
 * the scene, the scene itself, an optional edit of it, and hooks after it. `MakeLoadPlan` only
 * fills the lists, and the work is done when the runtime runs them. The hooks that need the
 * switches hold copies, so the plan does not depend on the caller's object.
 */
#include "app/load_plan.h"

#include "backend/client/qx.h"
#include "backend/qorvex_leaderboard_backend.h"
#include "content/content_statics.h"
#include "content/developer_ui_policy.h"
#include "content/feature_scope.h"
#include "content/lan.h"
#include "engine/scene/fields.h"
#include "engine/scene/scene.h"
#include "platform/backend/desktop_backend_services.h"
#include "platform/publisher/desktop_publisher_services.h"
#include "platform/publisher/sandbox_store.h"
#include "ports/monetization_settings.h"
#include "ports/port_statics.h"
#include "publisher/publisher_hooks.h"
#include "publisher/sdk/nauvo_sdk_configs.h"
#include "publisher/sdk/publisher_settings.h"
#include "session/cindervale_game.h"
#include "session/core/companions.h"
#include "session/play_games/google_play_service.h"
#include "session/session_components.h"
#include "ui/shell/document_fidelity_ui.h"
#include "ui/shell/shell_components.h"
#include "widgets/ui_components.h"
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

  // Lives in a component on the backstage node, so the switches last beyond the function that
  // turned them on.
  std::vector<content::ScopedSwitch> held;
};

/// A desktop has no notch, but the screen can be tried with one.
void ApplyDisplaySettings() {
  Resources::ReadJson("Display",
                      [](const JsonReader& json) { Fields()("safeArea", Screen::Current().safeFraction).Read(json); });
}

/// Their readers log a failure and carry on, which would turn a typing mistake into a game without ads.
void ReadPublisherSettings() {
  // The results are not used here. Reading the assets at this point brings a mistake to light
  // while the game loads, not at their first use.
  session::MonetizationSettings::Load();
  publisher::NauvoSdkConfigs::Load();
  publisher::PublisherSettings::Current();
}

// Stands first among the reset hooks, so the component types are known before the scene is loaded.
void RegisterComponentTypes() {
  world::RegisterWorldComponents();
  session::RegisterSessionComponents();
  ui::RegisterScreenComponents();
  publisher::RegisterPublisherComponents();
  platform::RegisterStandInComponents();
}

void OpenSandboxStoreIfWanted(const GameSwitches& switches) {
  const auto settings = session::MonetizationSettings::Load();
  // Either the developers' switch or the shipped settings can ask for the store. Settings that
  // could not be loaded count as not asking.
  if (!switches.store && !(settings && settings->InAppPurchasingEnabled)) return;

  // The game component comes with the scene, so this has to run as an after-scene hook. Both
  // ledger callbacks keep this one handle instead of searching again at each purchase.
  const Handle game = Scene::Find<session::CindervaleGame>();
  const session::PurchaseLedger ledger{
      .Queue = [game](const auto& purchase) { game->QueueStorePurchaseAnalytics(purchase); },
      .Flush = [game] { game->FlushPurchaseAnalytics(); }};
  Node::Create("[SandboxStore]").Add<platform::SandboxStore>(ledger, content::Lan::Get);
}

LoadPlan::Hooks ResetHooks() {
  return {
      RegisterComponentTypes,
      content::ResetContentStatics,
      ui::ResetUiComponentStatics,
      world::ResetWorldStatics,
      session::ResetPortStatics,
      session::SessionCompanions::Reset,
      session::GooglePlayService::ResetStatics,
      publisher::ResetPublisherStatics,
      backend::QX::Reset,
  };
}

// The switches go on first, so that every later hook and the scene find them set. The desktop
// services are installed before the publisher starts, which comes last.
LoadPlan::Hooks BeforeSceneHooks(const GameSwitches& switches) {
  return {
      [switches] { Scene::Backstage().CreateChild("Switches").Add<HeldSwitches>(switches); },
      ApplyDisplaySettings,
      ReadPublisherSettings,
      ui::InstallScreen,
      platform::InstallDesktopBackendServices,
      backend::QorvexLeaderboardBackend::Register,
      [] { session::SessionCompanions::GamesService = &MakeComponent<session::GooglePlayService>; },
      [] { platform::InstallDesktopPublisherServices(content::Lan::Get); },
      publisher::StartPublisherBeforeScene,
  };
}

LoadPlan::Hooks AfterSceneHooks(const GameSwitches& switches) {
  return {
      publisher::StartPublisherAfterScene,
      [switches] { OpenSandboxStoreIfWanted(switches); },
  };
}

/// The emptied canvas stays, so that the screen built on it is drawn with its designer skin.
void LeaveOutAuthoredCanvas(Node& scene) {
  Node* canvas = scene.FindDescendant(ui::DocumentFidelityUI::CanvasName);
  // Takes the first child each time, so three children need three turns. Moving a child out before
  // destroying it shortens the list at once, and the loop ends whenever the destruction itself
  // takes effect. Without such a canvas nothing happens.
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
                .afterScene = AfterSceneHooks(switches)};
  // The post-launch features imply the built screen here, so `builtUi` need not be set along with
  // them. Otherwise `editScene` stays unset and the scene keeps its authored canvas.
  if (switches.builtUi || switches.postLaunch) plan.editScene = LeaveOutAuthoredCanvas;
  return plan;
}

}  // namespace cindervale::app
