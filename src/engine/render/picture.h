#pragma once

#include <string>
#include <vector>

#include "engine/render/color32.h"

namespace cindervale::engine {

/// Pixels read back from a device, in rows from the bottom up.
struct Picture {
  int width = 0;
  int height = 0;
  std::vector<Color32> pixels;

  Color32 At(int x, int y) const { return pixels.at(static_cast<std::size_t>(y) * width + x); }
  /// The bytes of a PNG file.
  std::string ToPng() const;
};

}  // namespace cindervale::engine
