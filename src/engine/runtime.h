#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/application.h"

namespace cindervale::engine {

class Node;

/// What a runtime starts from.
struct RuntimeSettings {
  /// Where preferences and saves go, as the player named it.
  std::string dataFolder;
  /// Folders whose files override the shipped assets, the strongest first.
  std::vector<std::string> assetOverrides;
  Application application;
  Screen screen;
};

/// How a game comes up: three phases of hooks, each in the order listed, around the loading of its first scene.
struct LoadPlan {
  using Hooks = std::vector<std::function<void()>>;

  /// Puts every static back as it was when the process began.
  Hooks resetStatics;
  Hooks beforeScene;
  std::string scene;
  /// Sees the scene's tree before it wakes.
  std::function<void(Node&)> editScene;
  Hooks afterScene;
};

/// The running engine: it brings up the scene, clocks, resources and preferences, and steps the frames.
/// There is one at a time, on the main thread; a process may have many in turn.
class Runtime {
 public:
  explicit Runtime(RuntimeSettings settings);
  /// Quits in order: quit callbacks, preferences, then everything is disabled and destroyed.
  ~Runtime();
  Runtime(const Runtime&) = delete;
  Runtime& operator=(const Runtime&) = delete;

  /// Throws if the scene or a file that a hook reads is malformed, or if a component of the scene fails to wake, with
  /// that failure's message. Any other exception of a hook is logged, and the rest go on.
  void Load(const LoadPlan& plan);

  /// One frame, `seconds` of real time after the last.
  void Step(double seconds);

  void SetPaused(bool paused);
  void SetFocused(bool focused);
};

}  // namespace cindervale::engine
