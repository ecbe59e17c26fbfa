/*
 * Turns pointer events on a fish into calls to its motion, and a drop on another fish into a merge
 * request to the tank. A drag ends by a drop, by release or by the component being disabled, and
 * each way goes through the same clean-up.
 */
#include "ui/popups/aquarium/fish_drag.h"

#include "ui/popups/aquarium/fish_tank.h"

namespace cindervale::ui {

void DocumentFishDragSource::Initialize(FishTank& tank, int instanceId, RuntimeAquariumFishMotion& motion,
                                        Graphic& hitGraphic) {
  _tank = tank;
  SetInstanceId(instanceId);
  _motion = motion;
  _hitGraphic = hitGraphic;
}

void DocumentFishDragSource::CompleteDrop(int targetId) {
  if (!IsDragging() || !CanMergeInto(targetId)) return;
  // The drag ends before the merge is asked for, so an end-of-drag event that follows finds
  // nothing left to do.
  ClearDragVisual();
  _tank->HandleFishDrop(InstanceId(), targetId);
}

void DocumentFishDragSource::ClearDragVisual() {
  StopDragging();
  if (_motion) _motion->EndDrag();
  if (_hitGraphic) _hitGraphic->SetHitTarget(true);
}

void DocumentFishDragSource::OnBeginDrag(const PointerEvent& event) {
  ClearDragVisual();
  StartDragging();
  if (_motion) _motion->BeginDrag(event.position);
  if (_hitGraphic) _hitGraphic->SetHitTarget(false);
}

void DocumentFishDragSource::OnDrag(const PointerEvent& event) {
  if (IsDragging() && _motion) _motion->DragTo(event.position);
}

void DocumentFishDragSource::OnEndDrag(const PointerEvent& event) {
  if (!IsDragging()) return;
  // Takes the fish to the release point first, as the last move event may have come earlier.
  OnDrag(event);
  ClearDragVisual();
}

bool DocumentFishDragSource::CanMergeInto(int targetId) const {
  return _tank && _tank->CanMergeFish(InstanceId(), targetId);
}

}  // namespace cindervale::ui
