/*
 * Keeps track of the one partner a dragged thing is over, so that the haptic tick and the sound
 * come once per entry.
 */
#include "ui/popups/merge_drag.h"

#include "widgets/runtime_haptics.h"
#include "world/audio/game_audio.h"

namespace cindervale::ui {

void MergeDragSource::NotifyMergeAvailable(int targetId) {
  if (!_dragActive || targetId < 0 || targetId == _mergeTargetId || !CanMergeInto(targetId)) return;
  _mergeTargetId = targetId;
  RuntimeHaptics::PlayLightImpact();
  GameAudio::Play(Sfx::DragHover);
}

void MergeDragSource::NotifyMergeUnavailable(int targetId) {
  // Leaving an earlier target after a newer one was entered must not clear the newer one.
  if (_mergeTargetId == targetId) _mergeTargetId = NoTarget;
}

void MergeDragSource::StartDragging() {
  _dragActive = true;
  GameAudio::Play(Sfx::DragPickup);
}

void MergeDragSource::StopDragging() {
  _dragActive = false;
  _mergeTargetId = NoTarget;
}

}  // namespace cindervale::ui
