/*
 * Turns property names into small integer ids and stores shader values by id. The names sit in one
 * table shared by the whole process, and an id is a position in it. Each set of values is a short
 * list searched from the front, filled from code or from the members of a JSON object.
 */
#include "engine/render/shader_values.h"

#include <algorithm>
#include <deque>

#include "engine/render/texture.h"
#include "engine/scene/fields.h"

namespace cindervale::engine {
namespace {

/// Never shrinks, so that an id in a constant outlasts any number of runtimes.
std::deque<std::string>& PropertyNames() {
  // This first entry takes index 0, which a default `PropertyId` holds. A deque keeps references
  // from `Name` valid as names are added.
  static std::deque<std::string> names{""};
  return names;
}

Vec4 ReadVector(const JsonReader& json) {
  const std::vector<JsonReader> items = json.Items();
  if (items.size() > 4) json.Fail("expected at most four numbers");
  // Starts at zero, so a list of [1, 2] becomes (1, 2, 0, 0).
  Vec4 vector{0};
  for (int i = 0; i < std::ssize(items); ++i) vector[i] = items[i].Double();
  return vector;
}

void ReadProperty(const JsonReader& json, PropertyId id, ShaderValues& values) {
  // Null still makes an entry, so `Has` is true for it, unlike for a name that was never set.
  if (json.IsNull()) return values.SetTexture(id, nullptr);
  if (json.IsArray()) return values.SetVector(id, ReadVector(json));
  if (json.IsNumber()) return values.SetFloat(id, json.Double());
  if (!json.IsString()) return values.SetFloat(id, json.Bool());
  // Has to be tested before the texture path, so a path cannot begin with '#'.
  if (json.String().starts_with('#')) return values.SetColor(id, ReadValue<Color>(json));
  values.SetTexture(id, Resources::Load<Texture>(json.String()));
}

}  // namespace

PropertyId::PropertyId(std::string_view name) {
  auto& names = PropertyNames();
  // An unknown name is found at the end, which is the very index it gets when appended: with 5
  // names, the new one is 5.
  _index = static_cast<int>(std::ranges::find(names, name) - names.begin());
  if (_index == std::ssize(names)) names.emplace_back(name);
}

const std::string& PropertyId::Name() const { return PropertyNames()[_index]; }

Vec4 ShaderValues::GetVector(PropertyId id) const {
  const Entry* entry = Find(id);
  return entry ? entry->value : Vec4{0};
}

Color ShaderValues::GetColor(PropertyId id) const {
  const Vec4 v = GetVector(id);
  return {static_cast<float>(v.x), static_cast<float>(v.y), static_cast<float>(v.z), static_cast<float>(v.w)};
}

std::shared_ptr<Texture> ShaderValues::GetTexture(PropertyId id) const {
  const Entry* entry = Find(id);
  return entry ? entry->texture : nullptr;
}

// Finds the entry or adds one. The reference holds only until another entry is added.
ShaderValues::Entry& ShaderValues::Slot(PropertyId id) {
  const auto entry = std::ranges::find(_entries, id, &Entry::id);
  return entry != _entries.end() ? *entry : _entries.emplace_back(Entry{id});
}

void ReadField(const JsonReader& json, ShaderValues& values) {
  // Writes over values of the same name and leaves the others as they were.
  for (const auto& [name, value] : json.Members()) ReadProperty(value, name, values);
}

ShaderValues& ShaderGlobals() {
  static ShaderValues globals;
  return globals;
}

}  // namespace cindervale::engine
