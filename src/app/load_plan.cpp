#include "app/load_plan.h"

#include "engine/scene/scene.h"

namespace cindervale::app {
namespace {

constexpr const char* FirstScene = "Scenes/Main";
constexpr const char* AuthoredCanvas = "Canvas";

void RegisterComponentTypes() {}

LoadPlan::Hooks ResetHooks() {
  return {
      RegisterComponentTypes,
  };
}

LoadPlan::Hooks BeforeSceneHooks(const GameSwitches& /*switches*/) { return {}; }

LoadPlan::Hooks AfterSceneHooks() { return {}; }

void LeaveOutAuthoredCanvas(Node& scene) {
  if (Node* canvas = scene.FindDescendant(AuthoredCanvas)) {
    canvas->SetParent(&Scene::Backstage());
    canvas->Destroy();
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
