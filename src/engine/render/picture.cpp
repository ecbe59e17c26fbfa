/*
 * Encodes a picture as PNG bytes, turning its bottom-up rows into the top-down order that PNG
 * wants.
 */
#include "engine/render/picture.h"

#include <stb_image_write.h>

namespace cindervale::engine {

std::string Picture::ToPng() const {
  constexpr int Channels = 3;
  std::vector<std::uint8_t> topDown;
  topDown.reserve(pixels.size() * Channels);
  for (int y = height - 1; y >= 0; --y) {
    for (int x = 0; x < width; ++x) {
      const Color32 pixel = At(x, y);
      // Alpha is dropped, which leaves the three channels per pixel that the encoder is told of.
      topDown.insert(topDown.end(), {pixel.r, pixel.g, pixel.b});
    }
  }

  std::string png;
  const auto append = [](void* target, void* bytes, int count) {
    static_cast<std::string*>(target)->append(static_cast<const char*>(bytes), count);
  };
  stbi_write_png_to_func(append, &png, width, height, Channels, topDown.data(), width * Channels);
  return png;
}

}  // namespace cindervale::engine
