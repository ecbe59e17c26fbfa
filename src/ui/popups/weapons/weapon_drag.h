#pragma once

#include <memory>
#include <optional>

#include "engine/render/sprite.h"
#include "ui/popups/merge_drag.h"
#include "ui/popups/weapons/lifted_card.h"

namespace cindervale::ui {

class WeaponsPopup;

/// What a drop zone stands for. Exactly one member differs from its default.
struct WeaponDropZone {
  /// The weapon in this bag cell.
  int targetId = -1;
  /// Filled or empty.
  int equipSlot = -1;
  /// An empty one.
  int bagCell = -1;
  /// The bag as a whole.
  bool unequip = false;
};

/// A weapon's card: drag it to move the weapon, tap it for the details. Only one is dragged at a time.
class DocumentWeaponDragSource final : public MergeDragSource,
                                       public PressHandler,
                                       public ClickHandler,
                                       public SelectionHandler {
 public:
  /// With a `sourceSlot`, its "WeaponState" follows the finger; without one, a ghost that shows `sprite`.
  void Initialize(WeaponsPopup& popup, int instanceId, std::shared_ptr<Sprite> sprite, Node* sourceSlot = nullptr);
  /// Ends the drag, if there is one, and puts the picture back.
  void ClearDragGhost();

  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent&) override { ClearDragGhost(); }
  void OnPointerDown(const PointerEvent&) override { _draggedSincePointerDown = false; }
  void OnPointerUp(const PointerEvent&) override { ClearDragGhost(); }
  void OnPointerClick(const PointerEvent& event) override;
  void OnCancel() override { ClearDragGhost(); }

 private:
  void OnDisable() override { ClearDragGhost(); }
  bool CanMergeInto(int targetId) const override;
  bool BeginMovingAuthoredSlot();

  static inline Handle<DocumentWeaponDragSource> _activeDragSource;

  Handle<WeaponsPopup> _popup;
  std::shared_ptr<Sprite> _sprite;
  Handle<Node> _sourceSlot;
  /// What follows the finger.
  Handle<Node> _ghost;
  /// Set while `_ghost` is the authored card itself.
  std::optional<LiftedCard> _lifted;
  bool _draggedSincePointerDown = false;
};

class DocumentWeaponDropTarget final : public MergeDropTarget<DocumentWeaponDragSource> {
 public:
  void Initialize(WeaponsPopup& popup, const WeaponDropZone& zone);
  int TargetInstanceId() const override { return _zone.targetId; }

 private:
  void Receive(DocumentWeaponDragSource& source) override;

  Handle<WeaponsPopup> _popup;
  WeaponDropZone _zone;
};

}  // namespace cindervale::ui
