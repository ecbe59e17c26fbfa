#pragma once

#include "app/layer.h"
#include "engine/runtime.h"

namespace cindervale::app {

/// What developers can turn on. The shipped game has them all off.
struct GameSwitches {
  bool postLaunch = false;
  bool cheats = false;
  /// Installs the sandbox store.
  bool store = false;
  /// Leaves the authored canvas out, so that the screen is built in code. The post-launch features imply it.
  bool builtUi = false;
};

/// How the game comes up, whoever starts it: the game itself, the playtest driver or a test.
LoadPlan MakeLoadPlan(const GameSwitches& switches = {});

}  // namespace cindervale::app
