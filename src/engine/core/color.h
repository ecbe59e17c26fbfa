#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace cindervale::engine {

/// Gamma-space colour with straight alpha. Channels are nominally 0..1 but are never clamped.
struct Color {
  float r = 0;
  float g = 0;
  float b = 0;
  float a = 1;

  static const Color White;
  static const Color Black;
  static const Color Clear;

  static constexpr Color Bytes(int r, int g, int b, int a = 255) {
    return {static_cast<float>(r) / 255, static_cast<float>(g) / 255, static_cast<float>(b) / 255,
            static_cast<float>(a) / 255};
  }

  /// From 0xRRGGBB.
  static constexpr Color Hex(std::uint32_t rgb, float alpha = 1) {
    return Bytes(rgb >> 16 & 0xFF, rgb >> 8 & 0xFF, rgb & 0xFF).WithAlpha(alpha);
  }

  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

  /// Brightens or darkens, keeping alpha.
  constexpr Color ScaleRgb(float factor) const { return {r * factor, g * factor, b * factor, a}; }

  friend constexpr bool operator==(const Color&, const Color&) = default;

  // Arithmetic works on all four channels.
  friend constexpr Color operator+(Color x, Color y) { return {x.r + y.r, x.g + y.g, x.b + y.b, x.a + y.a}; }
  friend constexpr Color operator-(Color x, Color y) { return {x.r - y.r, x.g - y.g, x.b - y.b, x.a - y.a}; }
  friend constexpr Color operator*(Color x, Color y) { return {x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a}; }
  friend constexpr Color operator*(Color x, float k) { return {x.r * k, x.g * k, x.b * k, x.a * k}; }
  friend constexpr Color operator*(float k, Color x) { return x * k; }
};

inline constexpr Color Color::White{1, 1, 1, 1};
inline constexpr Color Color::Black{0, 0, 0, 1};
inline constexpr Color Color::Clear{0, 0, 0, 0};

/// `t` is clamped to 0..1, and the ends are returned exactly.
constexpr Color Lerp(Color from, Color to, double t) {
  if (!(t > 0)) return from;
  if (t >= 1) return to;
  return from + (to - from) * static_cast<float>(t);
}

/// Reads "#RGB", "#RGBA", "#RRGGBB" or "#RRGGBBAA" in either letter case.
std::optional<Color> ParseColor(std::string_view text);

/// "RRGGBB": upper case, without the "#".
std::string ToHexRgb(Color color);

}  // namespace cindervale::engine
