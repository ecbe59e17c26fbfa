#pragma once

#include <utility>
#include <vector>

#include "engine/core/time.h"
#include "world/effects/effect_pool.h"

namespace cindervale::world {

/// Shows, animates and reuses one kind of floating effect as the children of its node, on scaled time.
///
/// An `Effect` is a component with:
/// - `MaxPooled`, how many are kept idle;
/// - `static Effect& Build(Node& layer)`;
/// - `bool IsWhole() const`, false once a piece of it has been destroyed;
/// - `void Begin(...)`, which takes the arguments of `Show`;
/// - `bool Animate(double elapsed)`, which poses it and answers false when it is over.
template <class Effect>
class FloatingLayer final : public Component {
 public:
  /// On top of those already showing.
  template <class... Args>
  void Show(Args&&... args) {
    Effect* effect = _pool.Take([](const Effect& idle) { return idle.IsWhole(); });
    if (!effect) effect = &Effect::Build(GetNode());
    effect->GetNode().MoveToLast();
    effect->GetNode().SetActive(true);
    effect->Begin(std::forward<Args>(args)...);
    effect->Animate(0);
    _showing.push_back({effect, Time::Now()});
  }

 private:
  struct Showing {
    Handle<Effect> effect;
    double since;
  };

  void OnUpdate() override {
    std::erase_if(_showing, [this](const Showing& showing) { return !Advance(showing); });
  }

  bool Advance(const Showing& showing) {
    Effect* effect = showing.effect.Get();
    if (!effect) return false;
    if (!effect->IsWhole()) {
      effect->GetNode().Destroy();
      return false;
    }
    if (effect->Animate(Time::Now() - showing.since)) return true;
    _pool.Return(*effect);
    return false;
  }

  EffectPool<Effect, Effect::MaxPooled> _pool;
  std::vector<Showing> _showing;
};

}  // namespace cindervale::world
