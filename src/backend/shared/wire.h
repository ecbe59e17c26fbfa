#pragma once

#include <concepts>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "backend/layer.h"
#include "backend/shared/table_texts.h"
#include "engine/core/date_time.h"
#include "engine/core/json.h"

// The JSON form of everything exchanged with the server. A record lists its members in a static `Describe(self,
// visit)`.
//
// Reading matches names exactly and otherwise in any letter case, ignores unknown members and leaves missing ones as
// they are. Null empties a text, a list or an optional; for anything else it is a `FormatError`, as is a wrong type or
// a number out of range. No error quotes a value.
namespace cindervale::backend {

template <class T>
concept WireRecord = requires(T& record) {
  T::Describe(record, [](const char*, auto&) {});
};

/// Numbers, bools and dates have no empty value.
template <class T>
concept NeverNull = std::is_arithmetic_v<T> || std::same_as<T, Instant>;

std::optional<JsonReader> FindWireMember(const JsonReader& object, std::string_view name);

void ReadWire(const JsonReader& json, bool& value);
void ReadWire(const JsonReader& json, int& value);
void ReadWire(const JsonReader& json, std::int64_t& value);
void ReadWire(const JsonReader& json, std::string& value);
void ReadWire(const JsonReader& json, Instant& value);
void ReadWire(const JsonReader& json, TableTexts& value);
void ReadWire(const JsonReader& json, Json& value);
void ReadWire(const JsonReader& json, std::shared_ptr<const Json>& value);
template <WireRecord T>
void ReadWire(const JsonReader& json, T& record);

template <class T>
void ReadWire(const JsonReader& json, std::vector<T>& items) {
  items.clear();
  if (json.IsNull()) return;
  for (const JsonReader& item : json.Items()) ReadWire(item, items.emplace_back());
}

template <class T>
void ReadWire(const JsonReader& json, std::optional<T>& value) {
  value.reset();
  if (NeverNull<T> || !json.IsNull()) ReadWire(json, value.emplace());
}

template <WireRecord T>
void ReadWire(const JsonReader& json, T& record) {
  T::Describe(record, [&json](const char* name, auto& member) {
    if (const std::optional<JsonReader> found = FindWireMember(json, name)) ReadWire(*found, member);
  });
}

template <class T>
T FromWire(const Json& json) {
  T value{};
  ReadWire(JsonReader(json, "The reply"), value);
  return value;
}

/// `Document` is a parameter only so that this header can do without the JSON library; callers include it.
template <class T, class Document = Json>
Document ToWire(const T& value) {
  if constexpr (WireRecord<T>) {
    Document object = Document::object();
    T::Describe(value, [&object](const char* name, const auto& member) { object[name] = ToWire(member); });
    return object;
  } else if constexpr (requires { value.has_value(); }) {
    return value ? ToWire(*value) : Document();
  } else if constexpr (std::same_as<T, Instant>) {
    return value.ToString();
  } else if constexpr (requires { requires WireRecord<typename T::value_type>; }) {
    Document list = Document::array();
    for (const auto& item : value) list.push_back(ToWire(item));
    return list;
  } else {
    return value;
  }
}

}  // namespace cindervale::backend
