#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "playtest/layer.h"

/// The screen as a player finds it.
namespace cindervale::playtest {

/// The centre of the node that the path names: names joined by '/', each an active descendant of the one before. Of
/// several such nodes it takes the first that a finger would reach. Throws `ArgumentError` if the node is hidden or
/// something else would take the touch.
Vec2 ReachableCentre(std::string_view path);

/// The centres of all the controls and draggable things that a finger would reach.
std::vector<Vec2> ReachableControls();

struct VisibleText {
  std::string path;
  /// Without tags, and with the ellipsis in place of what it hides.
  std::string text;
};

std::vector<VisibleText> VisibleTexts();

}  // namespace cindervale::playtest
