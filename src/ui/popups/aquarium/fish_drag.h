#pragma once

#include "engine/canvas/graphic.h"
#include "ui/popups/aquarium/fish_motion.h"
#include "ui/popups/merge_drag.h"

namespace cindervale::ui {

class FishTank;

/// The fish itself follows the finger, and stays where it is let go unless it merges.
class DocumentFishDragSource final : public MergeDragSource {
 public:
  /// `hitGraphic` lets pointers through during the drag, so that they reach the fish beneath.
  void Initialize(FishTank& tank, int instanceId, RuntimeAquariumFishMotion& motion, Graphic& hitGraphic);
  void CompleteDrop(int targetId);
  void ClearDragVisual();

  bool UsesDragThreshold() const override { return false; }
  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;

 private:
  void OnDisable() override { ClearDragVisual(); }
  bool CanMergeInto(int targetId) const override;

  Handle<FishTank> _tank;
  Handle<RuntimeAquariumFishMotion> _motion;
  Handle<Graphic> _hitGraphic;
};

class DocumentFishDropTarget final : public MergeDropTarget<DocumentFishDragSource> {
 public:
  void Initialize(int targetInstanceId) { _targetInstanceId = targetInstanceId; }
  int TargetInstanceId() const override { return _targetInstanceId; }

 private:
  void Receive(DocumentFishDragSource& source) override { source.CompleteDrop(_targetInstanceId); }

  int _targetInstanceId = MergeDragSource::NoTarget;
};

}  // namespace cindervale::ui
