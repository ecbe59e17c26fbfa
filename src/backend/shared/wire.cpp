/*
 * Reads the leaf values at which the templates of wire.h end their recursion; the type of the
 * field selects the overload.
 */
#include "backend/shared/wire.h"

#include <nlohmann/json.hpp>

#include "engine/core/unicode.h"

namespace cindervale::backend {

std::optional<JsonReader> FindWireMember(const JsonReader& object, std::string_view name) {
  if (std::optional<JsonReader> exact = object.Find(name)) return exact;
  // Reached only without an exact match. If several names differ just in letter case, the first in
  // member order wins.
  for (const auto& [memberName, member] : object.Members()) {
    if (EqualsIgnoreCase(memberName, name)) return member;
  }
  return std::nullopt;
}

void ReadWire(const JsonReader& json, bool& value) { value = json.Bool(); }

void ReadWire(const JsonReader& json, int& value) { value = json.Int(); }

void ReadWire(const JsonReader& json, std::int64_t& value) { value = json.Int64(); }

void ReadWire(const JsonReader& json, std::string& value) { value = json.IsNull() ? "" : json.String(); }

void ReadWire(const JsonReader& json, Instant& value) {
  const std::optional<Instant> parsed = ParseInstant(json.String());
  // `Fail` has to leave by throwing, since the next line dereferences `parsed`.
  if (!parsed) json.Fail("expected a date and time");
  value = *parsed;
}

void ReadWire(const JsonReader& json, TableTexts& value) {
  // Merges into the map without clearing it, unlike the reading of a list: names already there are
  // overwritten, others stay.
  for (const auto& [name, text] : json.Members()) ReadWire(text, value[std::string(name)]);
}

void ReadWire(const JsonReader& json, Json& value) { value = json.Value(); }

void ReadWire(const JsonReader& json, std::shared_ptr<const Json>& value) {
  // Holds its own copy of the value. An explicit null gives a pointer to a JSON null, not an empty
  // pointer.
  value = std::make_shared<const Json>(json.Value());
}

}  // namespace cindervale::backend
