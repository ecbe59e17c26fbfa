#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/core/geometry.h"

namespace cindervale::engine {

/// What the game knows of the program it runs in, and what it asks of it. The platform fills in the first half before
/// start-up and honours the second.
struct Application {
  /// A two-letter code in lower case.
  std::string systemLanguage = "en";
  /// What the game reports as its version and what remote switches for one version compare: two to four
  /// dot-separated whole numbers.
  std::string version{BuildVersion()};
  /// The store that installed the game; empty when none did.
  std::string installer;
  bool isDevelopmentBuild = false;
  /// True only inside an authoring tool, where rewards need no ad.
  bool isEditor = false;
  bool hasFocus = true;
  std::function<void(std::string_view url)> openUrl = [](std::string_view) {};

  int targetFrameRate = 60;
  bool keepScreenAwake = false;
  bool quitRequested = false;
  /// What the player loses by quitting, such as progress that could not be saved; empty when nothing. The program
  /// reports it as it exits, and fails.
  std::string quitFailure;

  static Application& Current();
  /// The version this program was built as, the project's own.
  static std::string_view BuildVersion();
};

/// The picture, in pixels from its bottom left. The bars of a wide window are not part of it.
struct Screen {
  int width = 540;
  int height = 960;
  /// What notches and rounded corners leave free, as fractions of the picture.
  Rect safeFraction{{0, 0}, {1, 1}};

  Vec2 Size() const { return {width, height}; }
  Rect SafeArea() const { return {safeFraction.min * Size(), safeFraction.max * Size()}; }

  static Screen& Current();
};

}  // namespace cindervale::engine
