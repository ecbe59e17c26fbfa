#pragma once

#include <string>

#include "app/load_plan.h"
#include "engine/io/data_folder.h"

namespace cindervale::app {

inline constexpr const char* GameTitle = "Cindervale";

struct LaunchOptions {
  /// Empty for the player's own.
  std::string dataFolder;
  /// A folder whose configuration assets override the shipped ones; empty for none.
  std::string configFolder;
  int width = 540;
  int height = 960;
  /// A two-letter code; empty to follow the locale.
  std::string language;
  GameSwitches switches;
};

/// One run of the game, from taking its data folder to quitting in order. Throws when the game cannot start.
class RunningGame {
 public:
  /// `application` is completed from the options.
  RunningGame(const LaunchOptions& options, const Screen& screen, Application application = {});

  Runtime& GetRuntime() { return _runtime; }

 private:
  std::string _dataFolder;
  DataFolderLock _lock;
  Runtime _runtime;
};

/// Plays in a window, with sound, until the player closes it. Throws when the game cannot start.
void PlayInWindow(const LaunchOptions& options);

}  // namespace cindervale::app
