#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/json.h"
#include "engine/core/math.h"

namespace cindervale::engine {

class Texture;

/// The name of a shader property, looked up once. Keep the ones used every frame in constants.
class PropertyId {
 public:
  /// No property.
  PropertyId() = default;
  PropertyId(std::string_view name);
  PropertyId(const char* name) : PropertyId(std::string_view(name)) {}

  const std::string& Name() const;
  bool operator==(const PropertyId&) const = default;

 private:
  int _index = 0;
};

/// Numbers, vectors, colours and textures by name. What was never set reads as zero, or null.
class ShaderValues {
 public:
  struct Entry {
    PropertyId id;
    /// A number is kept in x.
    Vec4 value{0};
    std::shared_ptr<Texture> texture;

    bool operator==(const Entry&) const = default;
  };

  bool Has(PropertyId id) const { return Find(id) != nullptr; }
  bool IsEmpty() const { return _entries.empty(); }

  double GetFloat(PropertyId id) const { return GetVector(id).x; }
  Vec4 GetVector(PropertyId id) const;
  Color GetColor(PropertyId id) const;
  std::shared_ptr<Texture> GetTexture(PropertyId id) const;

  void SetFloat(PropertyId id, double value) { SetVector(id, {value, 0, 0, 0}); }
  void SetVector(PropertyId id, const Vec4& value) { Slot(id).value = value; }
  void SetColor(PropertyId id, Color color) { SetVector(id, {color.r, color.g, color.b, color.a}); }
  void SetTexture(PropertyId id, std::shared_ptr<Texture> texture) { Slot(id).texture = std::move(texture); }
  void Clear() { _entries.clear(); }

  const Entry* Find(PropertyId id) const {
    for (const Entry& entry : _entries) {
      if (entry.id == id) return &entry;
    }
    return nullptr;
  }
  std::span<const Entry> Entries() const { return _entries; }
  bool operator==(const ShaderValues&) const = default;

 private:
  Entry& Slot(PropertyId id);

  std::vector<Entry> _entries;
};

/// Sets the members of an object: a number, a boolean, a list of up to four, a "#colour", a texture's path, or null for
/// no texture.
void ReadField(const JsonReader& json, ShaderValues& values);

/// One renderer's own values over its material's. Renderers still share a draw when their blocks hold nothing but the
/// shader's instance properties.
using PropertyBlock = ShaderValues;

/// The values that every shader sees. A new runtime starts with none.
ShaderValues& ShaderGlobals();

}  // namespace cindervale::engine
