#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace cindervale::engine {

/// Keeps member order and exact 64-bit integers. Include <nlohmann/json.hpp> to work with one.
using Json = nlohmann::ordered_json;

/// Throws `FormatError` for bad syntax, a number out of range or absurd nesting. The message gives the place but never
/// quotes the text, which may hold secrets.
Json ParseJson(std::string_view text);

/// Adds a member at the end without looking for another of the same name, which the caller knows is not there. Setting
/// members by name looks through the whole object each time, so an object built that way costs the square of its size.
void AddNewMember(Json& object, std::string name, Json value);

/// One line unless an indent is given. Bad UTF-8 is replaced, never thrown over.
std::string WriteJson(const Json& value, int indent = -1);

/// A value in a data file, which knows where it lies so that a mismatch throws a `FormatError` naming the file and the
/// member. It does not own the document.
class JsonReader {
 public:
  JsonReader(const Json& value, std::string file) : _value(&value), _place(std::move(file) + ": $") {}

  bool IsNull() const;
  bool IsNumber() const;
  bool IsString() const;
  bool IsArray() const;
  bool IsObject() const;

  bool Bool() const;
  int Int() const;
  std::int64_t Int64() const;
  double Double() const;
  const std::string& String() const;

  std::vector<JsonReader> Items() const;
  std::vector<std::pair<std::string_view, JsonReader>> Members() const;
  std::optional<JsonReader> Find(std::string_view member) const;
  /// A member that must be there.
  JsonReader operator[](std::string_view member) const;

  const Json& Value() const { return *_value; }
  /// The same place with another value, for data that is rewritten before it is read.
  JsonReader WithValue(const Json& value) const { return Inner(value, ""); }
  [[noreturn]] void Fail(std::string_view reason) const;

 private:
  JsonReader Inner(const Json& value, std::string_view step) const;

  const Json* _value;
  std::string _place;
};

}  // namespace cindervale::engine
