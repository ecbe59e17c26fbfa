/*
 * Turns values into text by way of decimal digits. FormatList copies the format string and hands a
 * hole to AppendHole, which picks the argument and has FormatValue choose a Print by the held
 * type. Patterned numbers are written by to_chars, read back as a Decimal, rounded there and laid
 * out by a Layout taken from the pattern. Without a usable pattern, integers go out as to_chars
 * wrote them and floating-point numbers go through Shortest.
 */
#include "engine/core/format.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>

#include "engine/core/unicode.h"

namespace cindervale::engine {
namespace {

constexpr int SignificantDigits = 15;
// Outside 10^-4 .. 10^15 an unpatterned number is written with an exponent.
constexpr int MinPlainPoint = -3;
constexpr int MaxPlainPoint = 15;

/// The value 0.digits x 10^point. Zero has no digits.
struct Decimal {
  // 123.45 is digits "12345" with point 3, and 0.05 is digits "5" with point -1.
  bool negative = false;
  std::string digits;
  int point = 0;

  int Size() const { return static_cast<int>(digits.size()); }
  // Places outside the stored digits read as zero, which is what lets trailing zeros be dropped
  // and numbers be padded.
  char DigitAt(int index) const { return index >= 0 && index < Size() ? digits[index] : '0'; }

  void DropTrailingZeros() {
    digits.erase(digits.find_last_not_of('0') + 1);
    // The reset clears the sign too, so -0.004 under "0.00" prints "0.00" and not "-0.00".
    if (digits.empty()) *this = {};
  }

  // Looks at the first dropped digit alone. For 1.005 to two decimals, kept is 3, the digit there
  // is '5', and "100" becomes "101". A negative kept reads a '0' and leaves zero.
  void RoundToDecimals(int decimals) {
    const int kept = point + decimals;
    if (kept >= Size()) return;
    const bool roundUp = DigitAt(kept) >= '5';
    digits.resize(std::max(kept, 0));
    if (roundUp) Increment();
    DropTrailingZeros();
  }

  // Adds one to the last kept digit. Trailing nines are erased as the carry passes them, so "199"
  // becomes "2" with the same point. If nothing is left, "99" becomes "1" and the point moves up
  // by one.
  void Increment() {
    digits.erase(digits.find_last_not_of('9') + 1);
    if (digits.empty()) {
      digits.push_back('1');
      ++point;
    } else {
      ++digits.back();
    }
  }
};

struct Layout {
  int minIntegerDigits = 1;
  int minDecimals = 0;
  int maxDecimals = 0;
  bool grouped = false;
  // Both texts are views into the pattern, so a Layout must not outlive it.
  std::string_view prefix{};
  std::string_view suffix{};
};

template <class... Args>
std::string ToChars(Args... args) {
  char buffer[40];
  return {buffer, std::to_chars(std::begin(buffer), std::end(buffer), args...).ptr};
}

std::optional<int> SmallNumber(std::string_view text) {
  if (text.empty() || text.size() > 2 || !std::ranges::all_of(text, IsAsciiDigit)) return std::nullopt;
  int value = 0;
  std::from_chars(text.data(), text.data() + text.size(), value);
  return value;
}

/// Reads what `to_chars` wrote: "-123" or "-1.23e+02".
Decimal ReadDecimal(std::string_view text) {
  Decimal number;
  const std::size_t exponentAt = text.find('e');
  number.negative = text.starts_with('-');
  std::ranges::copy_if(text.substr(0, exponentAt), std::back_inserter(number.digits), IsAsciiDigit);
  // An exponent counts from behind the first digit, while point counts from before it, hence the
  // 1: "1.23e+02" gives point 3.
  number.point = exponentAt == text.npos ? number.Size() : std::stoi(std::string(text.substr(exponentAt + 1))) + 1;
  number.DropTrailingZeros();
  return number;
}

// Needs a pattern that is not empty. Nothing is returned for an unknown letter or a bad count, and
// ReadPattern then tries the text as a picture.
std::optional<Layout> ReadLetterPattern(std::string_view pattern) {
  const std::optional<int> count = SmallNumber(pattern.substr(1));
  if (pattern.size() > 1 && !count) return std::nullopt;
  const int decimals = count.value_or(2);
  switch (ToUpper(static_cast<unsigned char>(pattern[0]))) {
    case U'D':
      return Layout{.minIntegerDigits = std::max(count.value_or(1), 1)};
    case U'F':
      return Layout{.minDecimals = decimals, .maxDecimals = decimals};
    case U'N':
      return Layout{.minDecimals = decimals, .maxDecimals = decimals, .grouped = true};
    default:
      return std::nullopt;
  }
}

std::optional<Layout> ReadPattern(std::string_view pattern) {
  if (pattern.empty()) return std::nullopt;
  if (const std::optional<Layout> layout = ReadLetterPattern(pattern)) return layout;

  const std::size_t first = pattern.find_first_of("0#.");
  const std::size_t last = pattern.find_last_of("0#");
  // A text without a digit place, such as "R", gives no layout, and the callers fall back to their
  // plain form.
  if (last == pattern.npos) return std::nullopt;
  const std::string_view picture = pattern.substr(first, last + 1 - first);
  const std::string_view whole = picture.substr(0, picture.find('.'));
  const std::string_view fraction = picture.substr(std::min(whole.size() + 1, picture.size()));
  // "#,0.0#" splits into whole "#,0" and fraction "0#": one integer digit at least, one to two
  // decimals, grouped. With no '0' in the fraction, rfind gives npos, and adding 1 wraps it to 0.
  return Layout{.minIntegerDigits = static_cast<int>(std::ranges::count(whole, '0')),
                .minDecimals = static_cast<int>(fraction.rfind('0') + 1),
                .maxDecimals = static_cast<int>(fraction.size()),
                .grouped = Contains(whole, ","),
                .prefix = pattern.substr(0, first),
                .suffix = pattern.substr(last + 1)};
}

std::string LayOut(Decimal number, const Layout& layout) {
  // Rounding comes first because it can change the sign and the point, as when 9.99 becomes 10.
  number.RoundToDecimals(layout.maxDecimals);
  std::string text = number.negative ? "-" : "";
  text += layout.prefix;
  // place counts down to 1 at the units. Places above the number read as '0', so 12 with four
  // integer digits gives "0012". A comma follows places 4, 7 and so on.
  for (int place = std::max(number.point, layout.minIntegerDigits); place > 0; --place) {
    text += number.DigitAt(number.point - place);
    if (layout.grouped && place > 1 && place % 3 == 1) text += ',';
  }
  // The difference is negative for a number like 1200, held as "12" with point 4; the minimum then
  // decides.
  const int decimals = std::max(number.Size() - number.point, layout.minDecimals);
  if (decimals > 0) text += '.';
  for (int place = 0; place < decimals; ++place) text += number.DigitAt(number.point + place);
  return text += layout.suffix;
}

std::string Shortest(Decimal number) {
  const int point = number.point;
  const bool plain = point >= MinPlainPoint && point <= MaxPlainPoint;
  // Puts one digit before the decimal point. 1.5e20 has point 21, so the exponent written is 20:
  // "1.5E+20".
  if (!plain) number.point = 1;
  const std::string text = LayOut(number, {.maxDecimals = std::max(number.Size() - number.point, 0)});
  return plain ? text : Format("{0}E{1}{2:00}", text, point > 0 ? '+' : '-', std::abs(point - 1));
}

std::string Print(std::integral auto value, std::string_view pattern) {
  if (pattern.starts_with('X') || pattern.starts_with('x')) {
    // A negative value shows its 64-bit two's complement, so -1 under "X" gives sixteen F's.
    std::string hex = ToChars(static_cast<std::uint64_t>(value), 16);
    const auto width = static_cast<std::size_t>(SmallNumber(pattern.substr(1)).value_or(0));
    if (hex.size() < width) hex.insert(0, width - hex.size(), '0');
    return pattern[0] == 'X' ? ToUpper(hex) : hex;
  }
  const std::optional<Layout> layout = ReadPattern(pattern);
  return layout ? LayOut(ReadDecimal(ToChars(value)), *layout) : ToChars(value);
}

std::string Print(std::floating_point auto value, std::string_view pattern) {
  // NaN and infinity hold no digits, and ReadDecimal would turn them into zero.
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value < 0 ? "-Infinity" : "Infinity";
  const std::optional<Layout> layout = ReadPattern(pattern);
  if (!layout) return Shortest(ReadDecimal(ToChars(value, std::chars_format::scientific)));
  // The leading digit is not part of the precision, hence the 1. Cutting to 15 digits hides binary
  // error: the double nearest 1.005 lies just below it, yet rounds to 1.01 under "0.00".
  return LayOut(ReadDecimal(ToChars(value, std::chars_format::scientific, SignificantDigits - 1)), *layout);
}

std::string Print(std::string_view text, std::string_view) { return std::string(text); }

std::string Print(FormatArg::Object object, std::string_view pattern) { return object.print(object.address, pattern); }

/// Appends the hole that `rest` starts with and returns its length, or returns 0 when it is not a usable hole.
std::size_t AppendHole(std::string& text, std::string_view rest, std::span<const FormatArg> args) {
  const std::size_t end = rest.find('}');
  if (end == rest.npos) return 0;
  const std::string_view hole = rest.substr(1, end - 1);
  const std::size_t colon = hole.find(':');
  const std::optional<int> index = SmallNumber(hole.substr(0, colon));
  if (!index || *index >= std::ssize(args)) return 0;
  text += FormatValue(args[*index], colon == hole.npos ? std::string_view() : hole.substr(colon + 1));
  return end + 1;
}

}  // namespace

std::string FormatValue(const FormatArg& value, std::string_view pattern) {
  return std::visit([pattern](auto held) { return Print(held, pattern); }, value.Get());
}

// A refused hole uses nothing, so its brace is copied as plain text and the scan goes on behind
// it. Escapes are tested first: "{{0}" gives "{0}".
std::string FormatList(std::string_view format, std::span<const FormatArg> args) {
  std::string text;
  while (!format.empty()) {
    const bool escaped = format.starts_with("{{") || format.starts_with("}}");
    std::size_t used = format[0] == '{' && !escaped ? AppendHole(text, format, args) : 0;
    if (used == 0) {
      text += format[0];
      used = escaped ? 2 : 1;
    }
    format.remove_prefix(used);
  }
  return text;
}

}  // namespace cindervale::engine
