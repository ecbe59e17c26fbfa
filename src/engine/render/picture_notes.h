#pragma once

#include <string_view>

#include "engine/render/sprite.h"

namespace cindervale::engine {

/// What a folder's "sprites.json" says of one picture.
struct PictureNotes {
  /// The defaults where there is no such file. A malformed one throws `FormatError`.
  static PictureNotes For(std::string_view path);

  SpriteLayout layout;
  Sampling sampling;
};

/// The last name of a resource path.
std::string_view ResourceStem(std::string_view path);

}  // namespace cindervale::engine
