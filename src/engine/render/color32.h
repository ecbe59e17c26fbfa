#pragma once

#include <cstdint>

#include "engine/core/color.h"

namespace cindervale::engine {

/// A colour as pixels and vertices store it.
struct Color32 {
  std::uint8_t r = 255;
  std::uint8_t g = 255;
  std::uint8_t b = 255;
  std::uint8_t a = 255;

  /// Clamps each channel.
  static constexpr Color32 From(Color color) { return {Byte(color.r), Byte(color.g), Byte(color.b), Byte(color.a)}; }
  constexpr Color ToColor() const { return Color::Bytes(r, g, b, a); }
  friend constexpr bool operator==(const Color32&, const Color32&) = default;

 private:
  static constexpr std::uint8_t Byte(float channel) {
    // NOLINTNEXTLINE(bugprone-incorrect-roundings): never negative here, and std::lround is not constexpr
    return channel >= 1 ? 255 : channel > 0 ? static_cast<std::uint8_t>(channel * 255 + 0.5f) : 0;
  }
};

}  // namespace cindervale::engine
