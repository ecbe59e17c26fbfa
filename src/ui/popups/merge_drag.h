#pragma once

#include "engine/canvas/pointer_events.h"
#include "ui/screen/layer.h"

// What weapons and fish share: both are merged by dragging one onto another.
namespace cindervale::ui {

/// A dragged thing that ticks and chirps once for each partner it passes over. The subclass moves the picture.
class MergeDragSource : public Component, public DragHandler {
 public:
  static constexpr int NoTarget = -1;

  int InstanceId() const { return _instanceId; }
  bool IsDragging() const { return _dragActive; }

  void NotifyMergeAvailable(int targetId);
  void NotifyMergeUnavailable(int targetId);

 protected:
  virtual bool CanMergeInto(int targetId) const = 0;

  void SetInstanceId(int instanceId) { _instanceId = instanceId; }
  /// Plays the pick-up sound.
  void StartDragging();
  void StopDragging();

 private:
  int _instanceId = NoTarget;
  int _mergeTargetId = NoTarget;
  bool _dragActive = false;
};

/// A place that takes a dragged `Source`, a kind of `MergeDragSource`, and ignores every other drag.
template <class Source>
class MergeDropTarget : public Component, public DropHandler, public HoverHandler {
 public:
  static Source* GetDragSource(const PointerEvent& event) {
    return event.dragged ? event.dragged->template Get<Source>() : nullptr;
  }

  void OnDrop(const PointerEvent& event) final {
    if (Source* source = GetDragSource(event)) Receive(*source);
  }
  void OnPointerEnter(const PointerEvent& event) final {
    if (Source* source = GetDragSource(event)) source->NotifyMergeAvailable(TargetInstanceId());
  }
  void OnPointerExit(const PointerEvent& event) final {
    if (Source* source = GetDragSource(event)) source->NotifyMergeUnavailable(TargetInstanceId());
  }

  /// What is here to be merged into, or `MergeDragSource::NoTarget`.
  virtual int TargetInstanceId() const = 0;

 private:
  virtual void Receive(Source& source) = 0;
};

}  // namespace cindervale::ui
