/*
 * Breaks a text into lines and gives each character a place in a box. LayOutText first settles on
 * a font size, trying whole Paragraphs at different sizes when the style asks for it, then builds
 * a last Paragraph at that size and places it. A Paragraph does its parsing, shaping and line
 * breaking in its constructor; measuring, fitting and placing only read the result. Its lines are
 * views into its own character list, which therefore must not change once they are made.
 */
#include "engine/text/text_layout.h"

#include <algorithm>
#include <span>

#include "engine/core/unicode.h"
#include "engine/text/font.h"
#include "engine/text/font_face.h"
#include "engine/text/rich_text.h"

namespace cindervale::engine {
namespace {

constexpr char32_t Ellipsis = U'…';
constexpr char32_t NoBreakSpace = 0xA0;
/// Keeps a text that was measured to fit from failing to by a rounding.
constexpr double Slack = 0.01;
constexpr double AutoSizePrecision = 0.25;

using Characters = std::span<const PlacedCharacter>;

bool IsGap(const PlacedCharacter& character) { return IsWhiteSpace(character.code) && character.code != NoBreakSpace; }

Characters WithoutTrailingGaps(Characters characters) {
  while (!characters.empty() && IsGap(characters.back())) characters = characters.first(characters.size() - 1);
  return characters;
}

/// A text at one size, broken into lines for one width.
class Paragraph {
 public:
  Paragraph(std::string_view text, const Font& font, const TextStyle& style, double size, double width)
      : _font(font),
        _style(style),
        _size(size * font.Scale()),
        _characters(ParseText(text, _size, style.rich)),
        _breaksAfter(DecodeUtf8(style.breakAfter)) {
    GraphemeStarts starts;
    _clusterStarts.reserve(_characters.size() + 1);
    for (PlacedCharacter& character : _characters) {
      Shape(character);
      _clusterStarts.push_back(starts.Begins(character.code));
    }
    _clusterStarts.push_back(true);
    // LineLength takes at least one character from a text that is not empty, so this ends. An
    // empty text gets no lines, and a line feed at the very end starts no further one.
    for (Characters rest = _characters; !rest.empty();) {
      _lines.push_back(rest.first(LineLength(rest, style.wrap ? width : Infinity)));
      rest = rest.subspan(_lines.back().size());
    }
  }
  // A copy's lines would still point into the characters of the object it was copied from.
  Paragraph(const Paragraph&) = delete;

  Vec2 Size() const {
    double widest = 0;
    for (const Characters line : _lines) widest = std::max(widest, Width(line));
    return {widest, Height(_lines.size())};
  }

  bool Fits(const Vec2& box) const {
    const Vec2 size = Size();
    // A split word counts as not fitting even where the box has room for its pieces, so
    // auto-sizing goes on to a smaller size.
    return !_splitsWord && size.x <= box.x + Slack && size.y <= box.y + Slack;
  }

  TextLayout Place(const Vec2& box) const {
    const bool cuts = _style.overflow == TextOverflow::Ellipsis;
    const std::size_t count = cuts ? LinesWithin(box.y) : _lines.size();
    const int align = static_cast<int>(_style.align);
    // The enum runs in rows of three, from the top left. Right is 5, which gives (2, 1) and so (1,
    // 0.5): all spare width to the left, half the spare height above.
    const Vec2 alignment = Vec2(align % 3, align / 3) * 0.5;

    TextLayout layout{{}, {0, Height(count)}, _size, static_cast<int>(count), false};
    layout.characters.reserve(_characters.size() + 1);
    // The y axis points up from the box's bottom. In a box 100 high, a text of 40 starts at 100
    // for the top row, 70 for the middle and 40 for the bottom.
    double top = box.y - (box.y - layout.size.y) * alignment.y;
    for (std::size_t i = 0; i < count; ++i) {
      // Only the last line shown can stand for the lines left out; any line that is too wide is
      // cut on its own account.
      const bool hidesLines = i + 1 == count && count < _lines.size();
      const bool isCut = cuts && (hidesLines || Width(_lines[i]) > box.x + Slack);
      const std::size_t first = layout.characters.size();
      Append(layout.characters, _lines[i], isCut ? std::optional(box.x) : std::nullopt);

      const std::span line = std::span(layout.characters).subspan(first);
      const double width = Width(line);
      // The largest size in a line sets its baseline, so that mixed sizes share one. The width is
      // taken after the cut, which aligns the line with its ellipsis.
      Vec2 pen((box.x - width) * alignment.x, top - _font.Ascent() * LargestSize(_lines[i]));
      for (PlacedCharacter& character : line) {
        character.origin = pen;
        pen.x += character.advance;
      }
      top -= LineHeight(_lines[i]) + LineGap();
      layout.size.x = std::max(layout.size.x, width);
      layout.truncated |= isCut;
    }
    return layout;
  }

 private:
  void Shape(PlacedCharacter& character) const {
    // A tab borrows the space's glyph but keeps its own code, so PlainText still returns a tab.
    const char32_t code = character.code == U'\t' ? U' ' : character.code;
    character.glyph = IsInvisibleCharacter(code) ? nullptr : _font.Require(code);
    character.advance = character.glyph ? character.glyph->advance * character.size + Tracking(character) : 0;
  }

  double Tracking(const PlacedCharacter& character) const { return _style.characterSpacing / 100 * character.size; }
  double LineGap() const { return _style.lineSpacing / 100 * _size; }
  double LineHeight(Characters line) const { return (_font.Ascent() + _font.Descent()) * LargestSize(line); }

  static double LargestSize(Characters line) {
    const Characters inked = WithoutTrailingGaps(line);
    // Trailing gaps do not raise a line unless it has nothing else: a blank line gets its height
    // from its own line feed. The line must not be empty, since `max` needs an element.
    return std::ranges::max(inked.empty() ? line : inked, {}, &PlacedCharacter::size).size;
  }

  /// Trailing spaces hang outside a line.
  double Width(Characters line) const {
    line = WithoutTrailingGaps(line);
    // Each advance includes the tracking after it, and the last one is taken back. Two characters
    // of 10 with tracking 2 measure -2 + 12 + 12 = 22.
    double width = line.empty() ? 0 : -Tracking(line.back());
    for (const PlacedCharacter& character : line) width += character.advance;
    return width;
  }

  double Height(std::size_t lineCount) const {
    // The same for the gaps between lines: two lines of 40 with a gap of 5 are -5 + 45 + 45 = 85
    // high.
    double height = lineCount == 0 ? 0 : -LineGap();
    for (std::size_t i = 0; i < lineCount; ++i) height += LineHeight(_lines[i]) + LineGap();
    return height;
  }

  std::size_t LinesWithin(double height) const {
    double used = -LineGap();
    for (std::size_t i = 0; i < _lines.size(); ++i) {
      used += LineHeight(_lines[i]) + LineGap();
      // The first line is kept however low the box is.
      if (i > 0 && used > height + Slack) return i;
    }
    return _lines.size();
  }

  /// Korean is spaced into words like English, and reads best when they stay whole. Spaces hang past the end of the
  /// line they follow, so that none begins a line, even where the line may not break at them.
  std::size_t LineLength(Characters rest, double width) {
    std::size_t lastBreak = 0;
    double pen = 0;
    for (std::size_t i = 0; i < rest.size(); ++i) {
      if (rest[i].code == U'\n') return i + 1;
      pen += rest[i].advance;
      if (IsGap(rest[i])) {
        // With break characters set, a gap only carries along a break that lies right before it.
        // In "a/ b" the slash puts the break at 2 and the space moves it to 3, so the next line
        // begins with "b".
        const bool breaks = _breaksAfter.empty() || (lastBreak > 0 && lastBreak == i);
        if (breaks && BeginsCluster(rest.subspan(i + 1))) lastBreak = i + 1;
      } else if (i > 0 && pen - Tracking(rest[i]) > width + Slack) {
        _splitsWord |= lastBreak == 0;
        // The last allowed break wins; without one the word is split, though not inside a cluster.
        return lastBreak == 0 ? WholeClusters(rest, i) : lastBreak;
      } else if (_breaksAfter.find(rest[i].code) != std::u32string::npos && BeginsCluster(rest.subspan(i + 1))) {
        lastBreak = i + 1;
      }
    }
    return rest.size();
  }

  /// Whether what is left of the text, a tail of it, begins with what reads as one character rather than inside it.
  bool BeginsCluster(Characters tail) const {
    // The tail's offset into the characters is its index here, so it must be a view of this
    // paragraph's own list. An empty tail at the text's end finds the extra last entry.
    return _clusterStarts[static_cast<std::size_t>(tail.data() - _characters.data())];
  }

  /// The most of the first `count` characters of `run` that ends between two of what reads as one character, and never
  /// less than the first of those.
  std::size_t WholeClusters(Characters run, std::size_t count) const {
    // If the run begins with a cluster of three and `count` is 2, this walks back to 0 and then
    // forward to 3, past the count.
    std::size_t whole = count;
    while (whole > 0 && !BeginsCluster(run.subspan(whole))) --whole;
    if (whole == 0 && !run.empty()) {
      for (whole = 1; whole < run.size() && !BeginsCluster(run.subspan(whole));) ++whole;
    }
    return whole;
  }

  void Append(std::vector<PlacedCharacter>& shown, Characters line, std::optional<double> cutAt) const {
    if (!cutAt) return void(shown.insert(shown.end(), line.begin(), line.end()));

    const Characters inked = WithoutTrailingGaps(line);
    // The ellipsis copies the size and colour of the last visible character, then is shaped anew
    // for its own glyph and advance.
    PlacedCharacter mark = inked.empty() ? line.back() : inked.back();
    mark.code = Ellipsis;
    Shape(mark);

    std::size_t kept = 0;
    // The pen starts with the ellipsis already paid for. With 12 for it, characters of 10 and a
    // cut at 50, the fourth would reach 52, so three are kept.
    for (double pen = mark.advance; kept < inked.size(); ++kept) {
      pen += inked[kept].advance;
      if (kept > 0 && pen > *cutAt + Slack) break;
    }
    const Characters head = WithoutTrailingGaps(inked.first(WholeClusters(inked, kept)));
    shown.insert(shown.end(), head.begin(), head.end());
    shown.push_back(mark);
  }

  const Font& _font;
  const TextStyle& _style;
  // Must stay declared before the characters, whose initialiser reads it.
  double _size;
  std::vector<PlacedCharacter> _characters;
  std::u32string _breaksAfter;
  /// One for each character and one for the text's end: whether what reads as one character begins there.
  std::vector<bool> _clusterStarts;
  /// Each has its trailing spaces and line feed, so none is empty.
  std::vector<Characters> _lines;
  bool _splitsWord = false;
};

double FullSize(const TextStyle& style) { return style.autoSize ? style.maxSize : style.size; }

double FittingSize(std::string_view text, const Font& font, const TextStyle& style, const Vec2& box) {
  const auto fits = [&](double size) { return Paragraph(text, font, style, size, box.x).Fits(box); };
  // The search is skipped where the largest size fits already, and where the range is not finite
  // and so cannot be halved down to the precision.
  if (!style.autoSize || !std::isfinite(style.maxSize - style.minSize) || fits(style.maxSize)) return FullSize(style);

  double low = std::min(style.minSize, style.maxSize);
  for (double high = style.maxSize; high - low > AutoSizePrecision;) {
    const double middle = (low + high) / 2;
    (fits(middle) ? low : high) = middle;
  }
  // The largest size tried that fits, or the lower bound, which is not tried itself. From 18 to 72
  // the first try is 45, and eight halvings bring the range to about 0.21.
  return low;
}

}  // namespace

std::string TextLayout::PlainText() const {
  std::string text;
  for (const PlacedCharacter& character : characters) AppendUtf8(text, character.code);
  return text;
}

TextLayout LayOutText(std::string_view text, const Font& font, const TextStyle& style, const Vec2& box) {
  return Paragraph(text, font, style, FittingSize(text, font, style, box), box.x).Place(box);
}

Vec2 MeasureText(std::string_view text, const Font& font, const TextStyle& style, double width) {
  return Paragraph(text, font, style, FullSize(style), width).Size();
}

}  // namespace cindervale::engine
