#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"
#include "world/scenery/batch_look.h"

namespace cindervale::world {

class EffectBatchRenderer;

/// A pooled effect with one mesh, which an `EffectBatcher` can draw in its renderer's stead while it is active.
class BatchedEffect : public Component {
 protected:
  /// The renderer's own, unless overridden.
  virtual BatchLook Look() const;
  /// Asked in every frame it is drawn: why it cannot be batched beside the first of its slot. Empty when it can.
  virtual std::string_view FindBatchObstacle(const BatchLook& own, const BatchLook& first) const = 0;

  Handle<MeshRenderer> _renderer;

 private:
  friend class EffectBatcher;

  std::uint64_t _registeredBatchGeneration = 0;
};

/// Draws one family of effects instanced, late in each frame, with one draw for each look in each slot. The first thing
/// it cannot reproduce switches it off until `Reset`, with one warning, and every effect then draws itself.
class EffectBatcher {
 public:
  struct Counts {
    int instances = 0;
    int draws = 0;
  };

  /// `family` leads the warning. Batchers that name the same `rendererNode` share that node.
  EffectBatcher(std::string_view family, std::string_view rendererNode, int slotCount);

  /// Takes over from the effect's renderer, which it must have; while disabled, switches that renderer on instead.
  /// An effect stays registered while it rests in its pool, and must keep its slot.
  void Register(BatchedEffect& effect, int slot);
  /// Gives one effect back to its own renderer.
  void Withdraw(BatchedEffect& effect, int slot);
  void Disable(std::string_view reason);
  bool IsDisabled() const { return _disabled; }
  /// Gives every effect back to its own renderer, and batches again from the next registration.
  void Reset();

  Counts LastPass() const { return _lastPass; }

 private:
  friend class EffectBatchRenderer;
  using Slot = std::vector<Handle<BatchedEffect>>;

  struct Shown {
    BatchLook look;
    const Node* node;
  };

  void EnsureRenderer();
  void ForgetRenderer();
  void RestoreIndividualRenderers();
  void Render();
  /// Fills `_shown`; false if that disabled batching.
  bool CollectShown(Slot& slot);
  /// Takes them out of `_shown`, which is why `look` is a copy.
  void DrawAllLike(BatchLook look);

  std::string_view _family;
  std::string_view _rendererNode;
  std::vector<Slot> _slots;
  Handle<EffectBatchRenderer> _batchRenderer;
  /// Rises whenever the slots are emptied, which voids every earlier registration.
  std::uint64_t _generation = 1;
  bool _disabled = false;
  Counts _lastPass;
  std::vector<Shown> _shown;
  std::vector<Mat4> _matrices;
};

}  // namespace cindervale::world
