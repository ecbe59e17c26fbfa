/*
 * Turns JSON into typed members and copies members between objects, working from the list that a
 * type's Describe builds. Read looks up each JSON member by name and calls the reader stored with
 * that field, which for plain types ends in one of the ReadField overloads. Values of the wrong
 * shape are reported through the JsonReader at hand.
 */
#include "engine/scene/fields.h"

#include <algorithm>

namespace cindervale::engine {
namespace {

/// Between `least` and four numbers; those left out keep the value they have in `numbers`.
Vec4 ReadNumbers(const JsonReader& json, std::size_t least, std::size_t most, Vec4 numbers = {}) {
  const std::vector<JsonReader> items = json.Items();
  if (items.size() < least || items.size() > most) json.Fail("expected " + std::to_string(most) + " numbers");
  for (std::size_t i = 0; i < items.size(); ++i) numbers[static_cast<int>(i)] = items[i].Double();
  return numbers;
}

}  // namespace

void Fields::Read(const JsonReader& object, const FieldScope& scope) const {
  // The loop follows the JSON and not the fields, so a field that the object doesn't mention is
  // never touched.
  for (const auto& [name, value] : object.Members()) {
    const auto field = std::ranges::find(_fields, name, &Field::name);
    if (field == _fields.end()) value.Fail("unknown member");
    field->read(field->member, value, scope);
  }
}

void Fields::CopyFrom(const Fields& source, const CloneMap& clones) const {
  // Fields are paired by position and their pointers are untyped, so Describe must list the same
  // members in the same order for both objects.
  for (std::size_t i = 0; i < _fields.size(); ++i) _fields[i].copy(_fields[i].member, source._fields[i].member, clones);
}

void ReadField(const JsonReader& json, bool& value) { value = json.Bool(); }
void ReadField(const JsonReader& json, int& value) { value = json.Int(); }
void ReadField(const JsonReader& json, std::int64_t& value) { value = json.Int64(); }
void ReadField(const JsonReader& json, double& value) { value = json.Double(); }
void ReadField(const JsonReader& json, std::string& value) { value = json.String(); }
void ReadField(const JsonReader& json, Vec2& value) { value = Vec2(ReadNumbers(json, 2, 2)); }
void ReadField(const JsonReader& json, Vec4& value) { value = ReadNumbers(json, 4, 4); }
void ReadField(const JsonReader& json, Quat& value) { value = Euler(Vec3(ReadNumbers(json, 3, 3))); }

void ReadField(const JsonReader& json, float& value) {
  // Tested as a double, because converting a value beyond float's range is undefined: 1e39 fails
  // here, as the largest float is about 3.4e38.
  if (std::abs(json.Double()) > std::numeric_limits<float>::max()) json.Fail("the number is out of range");
  value = static_cast<float>(json.Double());
}

void ReadField(const JsonReader& json, Vec3& value) {
  // A plain 2 becomes (2, 2, 2).
  value = json.IsNumber() ? Vec3(json.Double()) : Vec3(ReadNumbers(json, 3, 3));
}

void ReadField(const JsonReader& json, Rect& value) {
  const Vec4 edges = ReadNumbers(json, 4, 4);
  value = {{edges.x, edges.y}, {edges.z, edges.w}};
}

void ReadField(const JsonReader& json, Color& value) {
  if (json.IsString()) {
    const auto color = ParseColor(json.String());
    if (!color) json.Fail("expected #RRGGBB or #RRGGBBAA");
    value = *color;
    return;
  }
  // Alpha starts at 1, so [1, 0.5, 0] reads as (1, 0.5, 0, 1).
  const Vec4 channels = ReadNumbers(json, 3, 4, Vec4(1));
  value = {static_cast<float>(channels.x), static_cast<float>(channels.y), static_cast<float>(channels.z),
           static_cast<float>(channels.w)};
}

void ReadField(const JsonReader& json, Curve& value) {
  value.keys.clear();
  for (const JsonReader& item : json.Items()) {
    const Vec4 key = ReadNumbers(item, 2, 4);
    // Only a step back in time is refused: keys at 0, 1, 1 pass, and 0, 1, 0.5 fails at the third.
    // A key of two numbers leaves the other two at 0.
    if (!value.keys.empty() && key.x < value.keys.back().time) item.Fail("the keys must be in order of time");
    value.keys.push_back({key.x, key.y, key.z, key.w});
  }
}

namespace detail {

int ReadEnumName(const JsonReader& json, std::span<const std::string_view> names) {
  const auto found = std::ranges::find(names, json.String());
  if (found == names.end()) json.Fail("unknown name \"" + json.String() + "\"");
  // The position in the list is the enumeration's value, so the second name gives 1.
  return static_cast<int>(found - names.begin());
}

Node& ReadNodePath(const JsonReader& json, const FieldScope& scope) {
  const std::string& path = json.String();
  // Values read with a default scope, as by ReadValue and LoadDescribed, have no node to search
  // from.
  if (!scope.node) json.Fail("only a component can refer to a node");
  // "/Door/Lock" looks for "Door/Lock" from the root, "/" alone is the root itself as ".", and
  // "Door" is looked up from the component's own node.
  Node* node = path.starts_with('/') ? scope.root->Find(path == "/" ? "." : path.substr(1)) : scope.node->Find(path);
  if (!node) json.Fail("there is no node \"" + path + "\"");
  return *node;
}

}  // namespace detail
}  // namespace cindervale::engine
