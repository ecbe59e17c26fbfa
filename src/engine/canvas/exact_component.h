#pragma once

#include <type_traits>
#include <typeinfo>

#include "engine/scene/node.h"

namespace cindervale::engine {

/// `Node::Get` for the walks of every frame. A final class needs no search of the class tree, which is slow to fail.
template <class T>
requires std::is_final_v<T> T* GetExact(const Node& node) {
  for (const auto& owned : node.Components()) {
    Component& component = *owned;
    if (&typeid(component) == &typeid(T)) return static_cast<T*>(&component);
  }
  return nullptr;
}

}  // namespace cindervale::engine
