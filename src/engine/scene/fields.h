#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/curve.h"
#include "engine/core/geometry.h"
#include "engine/core/json.h"
#include "engine/io/resources.h"
#include "engine/scene/node.h"

namespace cindervale::engine {

/// Where a node reference in a data file starts from: `node`, or `root` if the path begins with '/'.
struct FieldScope {
  const Node* node = nullptr;
  const Node* root = nullptr;
};

/// The copy of each node and component of a tree being cloned.
using CloneMap = std::unordered_map<const Object*, Object*>;

/// The one list of a type's data members, which serves both for reading it from JSON and for cloning it:
///
///     void Describe(Fields& fields) { fields("speed", _speed)("target", _target); }
///
/// | member                        | in JSON                                                                        |
/// |-------------------------------|--------------------------------------------------------------------------------|
/// | bool, number, string          | the same                                                                       |
/// | vector, `Rect`, `Quat`        | [x, y, ...]; [left, bottom, right, top]; Euler degrees                         |
/// | `Color`                       | "#RRGGBB", "#RRGGBBAA" or [r, g, b, a]                                         |
/// | enumeration                   | its number, or its name if `EnumNames(E)` lists the names from 0 up            |
/// | `std::vector`, `std::array`   | a list                                                                         |
/// | `std::optional`               | the value or null                                                              |
/// | a type with `Describe`        | an object; members left out keep their value and unknown ones are an error     |
/// | `std::shared_ptr`             | a resource path or null; or an object, if the type has `Describe` or `FromJson`|
/// | `Handle` of node or component | a node path as in `Node::Find`, or null                                        |
/// | anything else                 | whatever its `ReadField(const JsonReader&, T&)` accepts                        |
class Fields {
 public:
  template <class T>
  Fields& operator()(std::string_view name, T& member);

  void Read(const JsonReader& object, const FieldScope& scope = {}) const;
  /// Both lists must describe the same type.
  void CopyFrom(const Fields& source, const CloneMap& clones) const;

  template <class T>
  static Fields Of(T& described) {
    Fields fields;
    described.Describe(fields);
    return fields;
  }

 private:
  struct Field {
    std::string_view name;
    void* member;
    void (*read)(void* member, const JsonReader&, const FieldScope&);
    void (*copy)(void* member, void* source, const CloneMap&);
  };

  std::vector<Field> _fields;
};

void ReadField(const JsonReader& json, bool& value);
void ReadField(const JsonReader& json, int& value);
void ReadField(const JsonReader& json, std::int64_t& value);
void ReadField(const JsonReader& json, float& value);
void ReadField(const JsonReader& json, double& value);
void ReadField(const JsonReader& json, std::string& value);
void ReadField(const JsonReader& json, Vec2& value);
/// A single number stands for all three.
void ReadField(const JsonReader& json, Vec3& value);
void ReadField(const JsonReader& json, Vec4& value);
void ReadField(const JsonReader& json, Quat& value);
void ReadField(const JsonReader& json, Rect& value);
void ReadField(const JsonReader& json, Color& value);
void ReadField(const JsonReader& json, Curve& value);

namespace detail {

template <class T>
concept Described = requires(T& value, Fields& fields) {
  value.Describe(fields);
};

int ReadEnumName(const JsonReader& json, std::span<const std::string_view> names);
Node& ReadNodePath(const JsonReader& json, const FieldScope& scope);

template <class T>
struct Codec {
  static void Read(T& value, const JsonReader& json, const FieldScope& scope) {
    if constexpr (Described<T>) {
      Fields::Of(value).Read(json, scope);
    } else if constexpr (requires { ReadField(json, value); }) {
      ReadField(json, value);
    } else if constexpr (requires { EnumNames(value); }) {
      value = static_cast<T>(json.IsString() ? ReadEnumName(json, EnumNames(value)) : json.Int());
    } else {
      static_assert(std::is_enum_v<T>, "This type needs a Describe or a ReadField.");
      value = static_cast<T>(json.Int());
    }
  }
  static void Copy(T& value, T& source, const CloneMap& clones) {
    if constexpr (Described<T>) {
      Fields::Of(value).CopyFrom(Fields::Of(source), clones);
    } else {
      value = source;
    }
  }
};

template <class T>
struct Codec<std::vector<T>> {
  static void Read(std::vector<T>& values, const JsonReader& json, const FieldScope& scope) {
    values.clear();
    for (const JsonReader& item : json.Items()) Codec<T>::Read(values.emplace_back(), item, scope);
  }
  static void Copy(std::vector<T>& values, std::vector<T>& sources, const CloneMap& clones) {
    values.clear();
    for (T& source : sources) Codec<T>::Copy(values.emplace_back(), source, clones);
  }
};

template <class T, std::size_t Count>
struct Codec<std::array<T, Count>> {
  static void Read(std::array<T, Count>& values, const JsonReader& json, const FieldScope& scope) {
    const std::vector<JsonReader> items = json.Items();
    if (items.size() != Count) json.Fail("expected a list of " + std::to_string(Count));
    for (std::size_t i = 0; i < Count; ++i) Codec<T>::Read(values[i], items[i], scope);
  }
  static void Copy(std::array<T, Count>& values, std::array<T, Count>& sources, const CloneMap& clones) {
    for (std::size_t i = 0; i < Count; ++i) Codec<T>::Copy(values[i], sources[i], clones);
  }
};

template <class T>
struct Codec<std::optional<T>> {
  static void Read(std::optional<T>& value, const JsonReader& json, const FieldScope& scope) {
    if (json.IsNull()) return value.reset();
    if (!value) value = T{};
    Codec<T>::Read(*value, json, scope);
  }
  static void Copy(std::optional<T>& value, std::optional<T>& source, const CloneMap& clones) {
    if (!source) return value.reset();
    value = T{};
    Codec<T>::Copy(*value, *source, clones);
  }
};

template <class T>
struct Codec<std::shared_ptr<T>> {
  using Resource = std::remove_const_t<T>;

  static void Read(std::shared_ptr<T>& value, const JsonReader& json, const FieldScope& scope) {
    if (json.IsNull()) return value.reset();
    if constexpr (requires { Resource::LoadResource(""); }) {
      if (json.IsString()) return void(value = Resources::Load<Resource>(json.String()));
    }
    if constexpr (requires { Resource::FromJson(json); }) {
      value = Resource::FromJson(json);
    } else if constexpr (Described<Resource>) {
      const auto made = std::make_shared<Resource>();
      Fields::Of(*made).Read(json, scope);
      value = made;
    } else {
      json.Fail("expected a resource path");
    }
  }
  static void Copy(std::shared_ptr<T>& value, std::shared_ptr<T>& source, const CloneMap&) { value = source; }
};

template <class T>
struct Codec<Handle<T>> {
  static void Read(Handle<T>& value, const JsonReader& json, const FieldScope& scope) {
    if (json.IsNull()) {
      value = nullptr;
    } else if constexpr (std::is_same_v<T, Node>) {
      value = ReadNodePath(json, scope);
    } else {
      value = ReadNodePath(json, scope).template Get<T>();
      if (!value) json.Fail("that node lacks the component");
    }
  }
  static void Copy(Handle<T>& value, Handle<T>& source, const CloneMap& clones) {
    const auto clone = clones.find(source.Get());
    value = clone == clones.end() ? source.Get() : static_cast<T*>(clone->second);
  }
};

}  // namespace detail

template <class T>
Fields& Fields::operator()(std::string_view name, T& member) {
  _fields.push_back({name, &member,
                     [](void* value, const JsonReader& json, const FieldScope& scope) {
                       detail::Codec<T>::Read(*static_cast<T*>(value), json, scope);
                     },
                     [](void* value, void* source, const CloneMap& clones) {
                       detail::Codec<T>::Copy(*static_cast<T*>(value), *static_cast<T*>(source), clones);
                     }});
  return *this;
}

/// Reads one value of any type that `Fields` knows.
template <class T>
T ReadValue(const JsonReader& json) {
  T value{};
  detail::Codec<T>::Read(value, json, {});
  return value;
}

/// The record in a JSON resource; null when there is no such file. A malformed one throws `FormatError`.
template <class T>
std::shared_ptr<T> LoadDescribed(std::string_view path) {
  auto record = std::make_shared<T>();
  return Resources::ReadJson(path, [&](const JsonReader& json) { Fields::Of(*record).Read(json); }) ? record : nullptr;
}

}  // namespace cindervale::engine
