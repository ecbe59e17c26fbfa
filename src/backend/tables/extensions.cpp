/*
 * Turns the text of table cells into typed values. The parsers return an optional, and `Require`
 * turns a failed one into a `FormatError`, which `ReadTableRows` catches to drop just the row
 * concerned.
 */
#include "backend/tables/extensions.h"

#include "engine/core/errors.h"
#include "engine/core/parse.h"
#include "engine/core/unicode.h"
#include "engine/core/wall_clock.h"

namespace cindervale::backend {
namespace {

template <class T>
T Require(const std::optional<T>& parsed, std::string_view text, std::string_view expected) {
  // Quotes the cell so that the log shows which text was bad, unlike the errors of wire.h, which
  // quote no value.
  if (!parsed) throw FormatError(Format("'{0}' is not {1}.", text, expected));
  return *parsed;
}

template <class T>
std::vector<T> ReadArray(std::string_view text, T (*read)(std::string_view)) {
  std::vector<T> values;
  // Each piece follows the rules of the single reader, so an empty piece counts as 0: "1||3" gives
  // 1, 0, 3.
  for (const std::string& piece : Extensions::StringArray(text)) values.push_back(read(piece));
  return values;
}

}  // namespace

int Extensions::Int(std::string_view text) { return text.empty() ? 0 : Require(ParseInt(text), text, "an integer"); }

float Extensions::Float(std::string_view text) {
  return text.empty() ? 0 : Require(ParseFloat(text), text, "a number");
}

std::int64_t Extensions::Long(const FormatArg& value) {
  const std::string text = FormatValue(value);
  return Require(ParseInt64(text), text, "an integer");
}

// Does not throw: "1", "yes" and an empty cell are all false.
bool Extensions::Bool(std::string_view text) { return EqualsIgnoreCase(text, "TRUE"); }

std::vector<int> Extensions::IntArray(std::string_view text) { return ReadArray(text, Int); }

std::vector<float> Extensions::FloatArray(std::string_view text) { return ReadArray(text, Float); }

std::vector<std::string> Extensions::StringArray(std::string_view text) { return Split(text, '|'); }

Instant Extensions::Date(std::string_view text) {
  // The machine's offset fills in for a missing zone, so the same cell can give different instants
  // on machines in different zones.
  return Require(ParseInstant(text, WallClock::LocalOffset()), text, "a date");
}

// `ToEnum` comes here once no name has matched, which is why the error speaks of a name although a
// number is parsed.
int Extensions::EnumNumber(std::string_view text) { return Require(ParseInt(text), text, "a known name"); }

}  // namespace cindervale::backend
