/*
 * Draws effects that look alike in shared instanced draws instead of one renderer each. Register
 * files an effect under a slot, and EffectBatchRenderer calls Render late in the frame, which goes
 * through the slots in order, collects what is showing and draws it look by look. An obstacle or a
 * runtime error disables batching and gives the effects their own renderers back until Reset.
 */
#include "world/effects/effect_batcher.h"

#include <utility>

#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene.h"

namespace cindervale::world {

/// Runs its batchers once everything else has moved.
class EffectBatchRenderer final : public Component {
 public:
  // Batchers are kept by plain pointer and have to outlive this component. Serving the same one
  // twice adds it once.
  void Serve(EffectBatcher& batcher) {
    if (std::ranges::find(_batchers, &batcher) == _batchers.end()) _batchers.push_back(&batcher);
  }

  int UpdateOrder() const override { return 32000; }

 private:
  void OnLateUpdate() override {
    for (EffectBatcher* batcher : _batchers) {
      // A batcher stays listed after it has dropped this renderer or moved to another, and must
      // not be drawn twice.
      if (batcher->_batchRenderer == this) batcher->Render();
    }
  }

  void OnDestroy() override {
    for (EffectBatcher* batcher : _batchers) {
      if (batcher->_batchRenderer == this) batcher->ForgetRenderer();
    }
  }

  std::vector<EffectBatcher*> _batchers;
};

BatchLook BatchedEffect::Look() const { return _renderer ? BatchLook::Of(*_renderer) : BatchLook{}; }

EffectBatcher::EffectBatcher(std::string_view family, std::string_view rendererNode, int slotCount)
    : _family(family), _rendererNode(rendererNode), _slots(slotCount) {}

void EffectBatcher::Register(BatchedEffect& effect, int slot) {
  effect._renderer->SetEnabled(_disabled);
  if (_disabled) return;
  EnsureRenderer();
  // The mark makes a second Register in the same generation harmless.
  if (std::exchange(effect._registeredBatchGeneration, _generation) != _generation) _slots.at(slot).push_back(effect);
}

void EffectBatcher::Withdraw(BatchedEffect& effect, int slot) {
  // A mark from an older generation means the slot has been emptied since, so there is nothing to
  // erase. The slot must be the one given to Register.
  if (std::exchange(effect._registeredBatchGeneration, 0) == _generation) std::erase(_slots.at(slot), &effect);
  if (effect._renderer) effect._renderer->SetEnabled(true);
}

void EffectBatcher::Disable(std::string_view reason) {
  if (std::exchange(_disabled, true)) return;
  RestoreIndividualRenderers();
  Log::Warning(Format("{0}: batched rendering disabled; {1}", _family, reason));
}

void EffectBatcher::Reset() {
  ForgetRenderer();
  _disabled = false;
}

void EffectBatcher::EnsureRenderer() {
  if (_batchRenderer) return;
  Node* node = Scene::Root().Find(_rendererNode);
  if (!node) node = &Node::Create(std::string(_rendererNode));
  _batchRenderer = node->GetOrAdd<EffectBatchRenderer>();
  _batchRenderer->Serve(*this);
}

void EffectBatcher::ForgetRenderer() {
  _batchRenderer = nullptr;
  RestoreIndividualRenderers();
}

void EffectBatcher::RestoreIndividualRenderers() {
  for (Slot& slot : _slots) {
    for (const Handle<BatchedEffect>& effect : slot) {
      if (effect && effect->_renderer) effect->_renderer->SetEnabled(true);
    }
    slot.clear();
  }
  // Makes the marks of all effects stale at once, so that each can register again.
  ++_generation;
  _shown.clear();
  _lastPass = {};
}

void EffectBatcher::Render() {
  _lastPass = {};
  try {
    for (Slot& slot : _slots) {
      if (!CollectShown(slot)) return;
      while (!_shown.empty()) DrawAllLike(_shown.front().look);
    }
  } catch (const std::runtime_error& error) {
    Disable(error.what());
  }
}

bool EffectBatcher::CollectShown(Slot& slot) {
  std::erase_if(slot, [](const Handle<BatchedEffect>& effect) { return !effect; });
  for (const Handle<BatchedEffect>& effect : slot) {
    if (!effect->IsActiveAndEnabled() || !effect->_renderer) continue;

    _shown.push_back({effect->Look(), &effect->_renderer->GetNode()});
    // Each effect is judged against the first one showing in its slot; `_shown` was drained by the
    // slot before.
    const std::string_view obstacle = effect->FindBatchObstacle(_shown.back().look, _shown.front().look);
    if (!obstacle.empty()) {
      // Disable empties the very slot this loop runs over, so the loop has to be left at once.
      Disable(obstacle);
      return false;
    }
    effect->_renderer->SetEnabled(false);
  }
  return true;
}

// The look is taken by value because the caller passes one from inside `_shown`, whose entries are
// erased before it is drawn.
void EffectBatcher::DrawAllLike(BatchLook look) {
  _matrices.clear();
  for (const Shown& shown : _shown) {
    if (shown.look == look) _matrices.push_back(shown.node->LocalToWorld());
  }
  // Taking out what is about to be drawn is also what brings the loop in Render to its end.
  std::erase_if(_shown, [&](const Shown& shown) { return shown.look == look; });

  if (look.material) look.material->SetInstanced(true);
  _lastPass.draws += look.Draw(_matrices);
  _lastPass.instances += static_cast<int>(_matrices.size());
}

}  // namespace cindervale::world
