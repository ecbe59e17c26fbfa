#pragma once

#include "engine/canvas/canvas_rect.h"

namespace cindervale::engine {

/// Fades, disables or lets pointers through everything on and beneath its node. Groups inside groups combine.
class FadeGroup final : public Widget {
 public:
  double Alpha() const { return _alpha; }
  /// Clamped. At 0 nothing is drawn, but hits are still taken.
  void SetAlpha(double alpha);
  bool IsInteractable() const { return _interactable; }
  void SetInteractable(bool interactable);
  bool BlocksHits() const { return _blocksHits; }
  void SetBlocksHits(bool blocks) { _blocksHits = blocks; }

  void Describe(Fields& fields) override;

 private:
  void OnEnable() override;
  void OnDisable() override;
  void RetintControls() const;

  double _alpha = 1;
  bool _interactable = true;
  bool _blocksHits = true;
};

}  // namespace cindervale::engine
