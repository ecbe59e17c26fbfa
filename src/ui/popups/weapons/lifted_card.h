#pragma once

#include "engine/canvas/canvas.h"
#include "engine/canvas/fade_group.h"
#include "ui/screen/layer.h"

namespace cindervale::ui {

/// An authored card while a finger carries it: still in its place in the tree, but drawn above the popup and out of
/// the way of pointers.
class LiftedCard {
 public:
  explicit LiftedCard(CanvasRect& card);

  /// A layer or group that the lift added stays on the card, switched to have no effect. Removal would wait for the
  /// end of the frame, and so strip a card that a second finger has lifted again by then.
  void PutBack() const;

 private:
  Handle<CanvasRect> _card;
  Handle<FadeGroup> _group;
  Handle<Canvas> _layer;

  Vec2 _restingPosition;
  double _restingAlpha;
  bool _blockedHits;
  bool _wasInteractable;
  bool _overrodeSorting;
  int _restingSortingOrder;
};

}  // namespace cindervale::ui
