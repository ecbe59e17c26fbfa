/*
 * Turns a string into a flat list of characters that already carry their size and colour, so that
 * layout has no tags to parse. One pass walks the bytes: at each offset OpenTags either consumes a
 * whole tag and changes its stacks, or one code point is decoded and given the values on top of
 * them.
 */
#include "engine/text/rich_text.h"

#include "engine/core/parse.h"
#include "engine/core/unicode.h"

namespace cindervale::engine {
namespace {

// In bytes, both brackets included. It bounds the search for '>' after a stray '<';
// "<color=#RRGGBB>" takes 15.
constexpr std::size_t LongestTag = 24;
constexpr double LargestSize = 1000;

template <class T>
bool Push(std::vector<T>& stack, const std::optional<T>& value) {
  if (value) stack.push_back(*value);
  return value.has_value();
}

template <class T>
bool Pop(std::vector<T>& stack) {
  if (stack.empty()) return false;
  stack.pop_back();
  return true;
}

std::optional<double> ParseSize(std::string_view text) {
  const std::optional<double> size = ParseDouble(text);
  return size && *size > 0 && *size <= LargestSize ? size : std::nullopt;
}

struct OpenTags {
  std::vector<Color> colors;
  std::vector<double> sizes;

  /// The length of the tag that `text` begins with, once it is applied; 0 if it begins with none.
  std::size_t Consume(std::string_view text) {
    if (!text.starts_with('<')) return 0;
    const std::size_t close = text.substr(0, LongestTag).find('>');
    // For "<size=20>" `close` is 8: Apply sees "size=20", and 9 bytes are consumed.
    return close != std::string_view::npos && Apply(text.substr(1, close - 1)) ? close + 1 : 0;
  }

  bool Apply(std::string_view tag) {
    // Without a '=', npos + 1 wraps to 0 and the value is the whole tag, which the closing tags
    // ignore.
    const std::string_view value = tag.substr(tag.find('=') + 1);
    if (tag.starts_with("color=")) return Push(colors, ParseColor(value));
    if (tag.starts_with("size=")) return Push(sizes, ParseSize(value));
    return (tag == "/color" && Pop(colors)) || (tag == "/size" && Pop(sizes));
  }
};

}  // namespace

std::vector<PlacedCharacter> ParseText(std::string_view text, double size, bool rich) {
  std::vector<PlacedCharacter> characters;
  characters.reserve(text.size());
  OpenTags tags;
  for (std::size_t offset = 0; offset < text.size();) {
    if (const std::size_t length = rich ? tags.Consume(text.substr(offset)) : 0) {
      offset += length;
      continue;
    }
    PlacedCharacter& character = characters.emplace_back();
    character.code = NextCodePoint(text, offset);
    character.size = tags.sizes.empty() ? size : tags.sizes.back();
    if (!tags.colors.empty()) character.color = tags.colors.back();
  }
  return characters;
}

}  // namespace cindervale::engine
