#pragma once

#include <cstddef>
#include <vector>

#include "engine/scene/node.h"
#include "world/layer.h"

namespace cindervale::world {

/// The idle components of one short-lived effect, last in first out. It never limits how many show at once.
/// Their nodes stay in the scene, so any of them may be destroyed while it waits; those are dropped when met.
template <class Effect, std::size_t Capacity>
class EffectPool {
 public:
  /// An idle effect that `fits`, still inactive; null when a new one must be made. Those that don't fit are destroyed.
  template <class Fits>
  Effect* Take(Fits&& fits) {
    while (!_idle.empty()) {
      Effect* effect = _idle.back().Get();
      _idle.pop_back();
      if (!effect || IsOnItsWayOut(effect->GetNode())) continue;
      if (fits(*effect)) return effect;
      effect->GetNode().Destroy();
    }
    return nullptr;
  }
  Effect* Take() {
    return Take([](const Effect&) { return true; });
  }

  /// Switches the effect's node off and keeps it, or destroys it when the pool is full.
  void Return(Effect& effect) {
    effect.GetNode().SetActive(false);
    if (_idle.size() < Capacity) {
      _idle.emplace_back(effect);
    } else {
      effect.GetNode().Destroy();
    }
  }

  void DestroyAll() {
    for (const Handle<Effect>& effect : _idle) {
      if (effect) effect->GetNode().Destroy();
    }
    _idle.clear();
  }

 private:
  static bool IsOnItsWayOut(const Node& node) {
    for (const Node* ancestor = &node; ancestor; ancestor = ancestor->Parent()) {
      if (ancestor->IsDoomed()) return true;
    }
    return false;
  }

  std::vector<Handle<Effect>> _idle;
};

}  // namespace cindervale::world
