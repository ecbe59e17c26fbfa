#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>

namespace cindervale::engine {

/// Unique for the life of the process, and positive.
using ObjectId = std::int64_t;

/// Something a `Handle` can refer to: nodes, components, and any main-thread class that cares to derive from it.
class Object {
 public:
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  ObjectId Id() const { return *_cell; }

 protected:
  Object();
  ~Object();

 private:
  template <class>
  friend class Handle;

  /// Holds the id while the object lives. Cells are reused but never freed, so a handle can always read its own.
  ObjectId* _cell;
};

[[noreturn]] void ThrowEmptyHandle();

/// A weak reference that reads as empty once its target is destroyed. Dereferencing an empty one throws.
/// `T` may be incomplete wherever the handle is only stored or read.
template <class T>
class Handle {
 public:
  Handle() = default;
  Handle(std::nullptr_t) {}
  Handle(T* target) : _target(target) {
    if (!target) return;
    _cell = static_cast<const Object*>(target)->_cell;
    _id = *_cell;
  }
  template <class U>
  requires std::derived_from<U, Object> && std::convertible_to<U*, T*> Handle(U& target) : Handle(&target) {}
  template <class U>
  requires std::convertible_to<U*, T*> Handle(const Handle<U>& other) : Handle(other.Get()) {}

  T* Get() const { return _target && *_cell == _id ? _target : nullptr; }
  explicit operator bool() const { return Get() != nullptr; }
  T* operator->() const { return &**this; }
  T& operator*() const {
    T* target = Get();
    if (!target) ThrowEmptyHandle();
    return *target;
  }

  friend bool operator==(const Handle& a, const Handle& b) { return a.Get() == b.Get(); }
  friend bool operator==(const Handle& a, const T* b) { return a.Get() == b; }

 private:
  T* _target = nullptr;
  const ObjectId* _cell = nullptr;
  ObjectId _id = 0;
};

}  // namespace cindervale::engine
