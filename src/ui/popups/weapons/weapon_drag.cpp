/*
 * Carries a weapon through a drag and reports the drop to the weapons popup. A drag moves either
 * the authored card itself or a ghost made by the popup, and ClearDragGhost undoes whichever it
 * was. A static handle names the active source, so that a new drag first ends the previous one.
 */
#include "ui/popups/weapons/weapon_drag.h"

#include "ui/popups/weapons/weapons_popup.h"

namespace cindervale::ui {

void DocumentWeaponDragSource::Initialize(WeaponsPopup& popup, int instanceId, std::shared_ptr<Sprite> sprite,
                                          Node* sourceSlot) {
  _popup = popup;
  SetInstanceId(instanceId);
  _sprite = std::move(sprite);
  _sourceSlot = sourceSlot;
}

void DocumentWeaponDragSource::ClearDragGhost() {
  if (_activeDragSource == this) _activeDragSource = nullptr;
  StopDragging();

  // Emptied before anything is destroyed, so a nested call, for instance from OnDisable, finds no
  // ghost to destroy again.
  const Handle<Node> ghost = std::exchange(_ghost, nullptr);
  if (_lifted) {
    _lifted->PutBack();
    _lifted.reset();
  } else if (ghost) {
    ghost->SetActive(false);
    ghost->Destroy();
  }
}

void DocumentWeaponDragSource::OnBeginDrag(const PointerEvent& event) {
  _draggedSincePointerDown = true;
  if (_activeDragSource) _activeDragSource->ClearDragGhost();

  _activeDragSource = this;
  StartDragging();
  if (!BeginMovingAuthoredSlot() && _popup) _ghost = _popup->CreateDragGhost(_sprite);
  OnDrag(event);
}

void DocumentWeaponDragSource::OnDrag(const PointerEvent& event) {
  if (_ghost) _ghost->SetPosition(Vec3(event.position, 0));
}

void DocumentWeaponDragSource::OnPointerClick(const PointerEvent& event) {
  // A press that turned into a drag is no tap, even if released over the same card. The flag
  // clears at the next pointer down.
  if (_popup && !event.dragging && !_draggedSincePointerDown) _popup->ShowWeaponDetails(InstanceId());
}

bool DocumentWeaponDragSource::CanMergeInto(int targetId) const {
  return _popup && _popup->CanMergeWeapons(InstanceId(), targetId);
}

bool DocumentWeaponDragSource::BeginMovingAuthoredSlot() {
  CanvasRect* card = FindAuthoredPath<CanvasRect>(_sourceSlot, "WeaponState");
  if (!card || !card->GetNode().IsActiveInHierarchy()) return false;
  _lifted.emplace(*card);
  _ghost = card->GetNode();
  return true;
}

void DocumentWeaponDropTarget::Initialize(WeaponsPopup& popup, const WeaponDropZone& zone) {
  _popup = popup;
  _zone = zone;
}

void DocumentWeaponDropTarget::Receive(DocumentWeaponDragSource& source) {
  // The card goes back first, because handling the drop can change the bag and bring new cards.
  source.ClearDragGhost();
  if (_popup) _popup->HandleWeaponDrop(source.InstanceId(), _zone);
}

}  // namespace cindervale::ui
