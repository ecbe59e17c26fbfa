/*
 * Reads numbers and booleans from text, giving none unless the whole trimmed text is used up. The
 * number parsers share one template over `std::from_chars`, which ignores the locale and reports
 * errors without throwing.
 */
#include "engine/core/parse.h"

#include <charconv>
#include <cmath>

#include "engine/core/unicode.h"

namespace cindervale::engine {
namespace {

template <class Number>
std::optional<Number> ParseNumber(std::string_view text) {
  text = Trim(text);
  // `from_chars` accepts a minus but no plus, so "+5" loses its sign here. "+-5" keeps it and is
  // refused, rather than read as -5.
  if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
  Number value{};
  const char* end = text.data() + text.size();
  const auto [stoppedAt, error] = std::from_chars(text.data(), end, value);
  // "12px" stops early and fails the second test; "inf" parses well and is caught by the third.
  if (error != std::errc() || stoppedAt != end || !std::isfinite(value)) return std::nullopt;
  return value;
}

}  // namespace

std::optional<int> ParseInt(std::string_view text) { return ParseNumber<int>(text); }

std::optional<std::int64_t> ParseInt64(std::string_view text) { return ParseNumber<std::int64_t>(text); }

std::optional<float> ParseFloat(std::string_view text) { return ParseNumber<float>(text); }

std::optional<double> ParseDouble(std::string_view text) { return ParseNumber<double>(text); }

std::optional<bool> ParseBool(std::string_view text) {
  if (EqualsIgnoreCase(Trim(text), "true")) return true;
  if (EqualsIgnoreCase(Trim(text), "false")) return false;
  return std::nullopt;
}

}  // namespace cindervale::engine
