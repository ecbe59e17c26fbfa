#include "engine/core/json.h"

#include <limits>

#include <nlohmann/json.hpp>

#include "engine/core/errors.h"

namespace cindervale::engine {
namespace {

constexpr int MaxNesting = 128;

/// Copying and writing a document recurse, so one that is deep enough to exhaust the stack must never be built.
bool IsNestedTooDeeply(std::string_view text) {
  int depth = 0;
  bool quoted = false;
  for (std::size_t i = 0; i < text.size() && depth <= MaxNesting; ++i) {
    const char c = text[i];
    if (quoted && c == '\\') ++i;
    if (c == '"') quoted = !quoted;
    if (!quoted) depth += (c == '[' || c == '{') - (c == ']' || c == '}');
  }
  return depth > MaxNesting;
}

}  // namespace

Json ParseJson(std::string_view text) {
  if (IsNestedTooDeeply(text)) throw FormatError("The JSON is nested too deeply.");
  try {
    return Json::parse(text);
  } catch (const Json::parse_error& error) {
    const auto line = 1 + std::ranges::count(text.substr(0, error.byte), '\n');
    throw FormatError("The JSON is malformed at byte " + std::to_string(error.byte) + ", line " + std::to_string(line) +
                      ".");
  } catch (const Json::out_of_range&) {
    throw FormatError("The JSON holds a number that is out of range.");
  }
}

std::string WriteJson(const Json& value, int indent) {
  return value.dump(indent, ' ', false, Json::error_handler_t::replace);
}

bool JsonReader::IsNull() const { return _value->is_null(); }
bool JsonReader::IsNumber() const { return _value->is_number(); }
bool JsonReader::IsString() const { return _value->is_string(); }
bool JsonReader::IsArray() const { return _value->is_array(); }
bool JsonReader::IsObject() const { return _value->is_object(); }

bool JsonReader::Bool() const {
  if (!_value->is_boolean()) Fail("expected true or false");
  return _value->get<bool>();
}

int JsonReader::Int() const {
  const std::int64_t value = Int64();
  if (!std::in_range<int>(value)) Fail("the number is out of range");
  return static_cast<int>(value);
}

std::int64_t JsonReader::Int64() const {
  if (!_value->is_number_integer()) Fail("expected a whole number");
  if (_value->is_number_unsigned() && !std::in_range<std::int64_t>(_value->get<std::uint64_t>())) {
    Fail("the number is out of range");
  }
  return _value->get<std::int64_t>();
}

double JsonReader::Double() const {
  if (!IsNumber()) Fail("expected a number");
  return _value->get<double>();
}

const std::string& JsonReader::String() const {
  if (!IsString()) Fail("expected a text");
  return _value->get_ref<const std::string&>();
}

std::vector<JsonReader> JsonReader::Items() const {
  if (!IsArray()) Fail("expected a list");
  std::vector<JsonReader> items;
  items.reserve(_value->size());
  for (const Json& item : *_value) items.push_back(Inner(item, "[" + std::to_string(items.size()) + "]"));
  return items;
}

std::vector<std::pair<std::string_view, JsonReader>> JsonReader::Members() const {
  if (!IsObject()) Fail("expected an object");
  std::vector<std::pair<std::string_view, JsonReader>> members;
  members.reserve(_value->size());
  for (const auto& [name, value] : _value->get_ref<const Json::object_t&>()) {
    members.emplace_back(name, Inner(value, "." + name));
  }
  return members;
}

std::optional<JsonReader> JsonReader::Find(std::string_view member) const {
  if (!IsObject()) Fail("expected an object");
  const auto found = _value->find(member);
  if (found == _value->end()) return std::nullopt;
  return Inner(*found, "." + std::string(member));
}

JsonReader JsonReader::operator[](std::string_view member) const {
  auto found = Find(member);
  if (!found) Fail("the member \"" + std::string(member) + "\" is missing");
  return *std::move(found);
}

void JsonReader::Fail(std::string_view reason) const { throw FormatError(_place + ": " + std::string(reason)); }

JsonReader JsonReader::Inner(const Json& value, std::string_view step) const {
  JsonReader inner = *this;
  inner._value = &value;
  inner._place += step;
  return inner;
}

}  // namespace cindervale::engine
