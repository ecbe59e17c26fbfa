/*
 * Converts between colours and hexadecimal text, accepting one or two digits per channel and
 * writing two.
 */
#include "engine/core/color.h"

#include <algorithm>
#include <array>
#include <charconv>

#include "engine/core/format.h"
#include "engine/core/saturate.h"

namespace cindervale::engine {
namespace {

int ToByte(float channel) { return std::clamp(RoundToInt(channel * 255), 0, 255); }

}  // namespace

std::optional<Color> ParseColor(std::string_view text) {
  if (!text.starts_with('#')) return std::nullopt;
  text.remove_prefix(1);
  const bool isShort = text.size() == 3 || text.size() == 4;
  if (!isShort && text.size() != 6 && text.size() != 8) return std::nullopt;

  const std::size_t width = isShort ? 1 : 2;
  // Alpha starts at 255, so the forms without an alpha digit come out opaque.
  std::array<int, 4> bytes{0, 0, 0, 255};
  for (std::size_t channel = 0; channel * width < text.size(); ++channel) {
    const char* digits = text.data() + channel * width;
    unsigned value = 0;
    // Comparing the end pointer rejects a half-read pair such as "1G", where parsing stops after
    // the first digit.
    if (std::from_chars(digits, digits + width, value, 16).ptr != digits + width) return std::nullopt;
    // Multiplying by 0x11 doubles the digit: 8 becomes 0x88, and F becomes 0xFF.
    bytes[channel] = static_cast<int>(isShort ? value * 0x11 : value);
  }
  return Color::Bytes(bytes[0], bytes[1], bytes[2], bytes[3]);
}

std::string ToHexRgb(Color color) {
  return Format("{0:X2}{1:X2}{2:X2}", ToByte(color.r), ToByte(color.g), ToByte(color.b));
}

}  // namespace cindervale::engine
