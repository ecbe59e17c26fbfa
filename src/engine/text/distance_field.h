#pragma once

#include <cstdint>
#include <vector>

namespace cindervale::engine {

/// One byte a pixel, in rows from the bottom up.
struct GreyImage {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> pixels;
};

/// Turns anti-aliased coverage into distances to its edge, in an image `reduction` times smaller (which must divide
/// both sides). The edge is mid grey; black is `spread` of the result's pixels outside it and white as far inside.
GreyImage MakeDistanceField(const GreyImage& coverage, int reduction, int spread);

}  // namespace cindervale::engine
