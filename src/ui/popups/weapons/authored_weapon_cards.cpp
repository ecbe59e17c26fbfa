/*
 * Fills weapon cards that already exist in an authored layout. The constructor looks up every slot
 * by name once and keeps handles to its parts; Show then writes the current weapons into them
 * without making or removing anything. Each slot goes through ShowSlot, which renews its drop
 * zone, switches the card on or off, and fills it if there is a weapon.
 */
#include <algorithm>

#include "content/soft_launch_content.h"
#include "engine/core/format.h"
#include "ui/popups/weapons/weapon_cards.h"
#include "ui/popups/weapons/weapon_looks.h"
#include "ui/popups/weapons/weapons_popup.h"

namespace cindervale::ui {
namespace {

/// A stat's text stands either in a group with its icon or on the card itself.
TextLabel* FindStat(const AuthoredBinder& card, std::string_view group, std::string_view name) {
  // A card without the group is a valid layout, so this search goes through Optional. The second
  // search uses the binder as it came, which leaves it to the caller whether a missing stat is
  // acceptable.
  TextLabel* grouped = card.Optional().At(group).Find<TextLabel>(name);
  return grouped ? grouped : card.Find<TextLabel>(name);
}

}  // namespace

AuthoredWeaponCards::AuthoredWeaponCards(WeaponsPopup& popup, const WidgetFactory& widgets,
                                         const AuthoredBinder& content)
    : _popup(popup), _widgets(widgets) {
  const AuthoredBinder row = content.At("EquippedRow");
  for (int slot = 0; slot < PlayerProgress::EquipSlotCount; ++slot) {
    _authoredEquippedSlots[slot] = BindSlot(row.At(Format("EquipSlot_{0}", slot)), true);
  }

  const AuthoredBinder viewport = content.At("InventoryViewport");
  // A weapon dropped on the bag's own area, outside any cell, is only taken off; it names no cell
  // as its goal.
  if (auto* bag = viewport.Get<DocumentWeaponDropTarget>()) bag->Initialize(popup, {.unequip = true});
  const AuthoredBinder grid = viewport.At("InventoryGrid");
  for (int cell = 0; cell < PlayerProgress::BagCellCount; ++cell) {
    // Cell numbers are padded to two digits, as in InventorySlot_03, while equipment slots are
    // not. Stats are optional here.
    _authoredInventorySlots[cell] = BindSlot(grid.At(Format("InventorySlot_{0:00}", cell)), false);
  }
}

AuthoredWeaponCards::Slot AuthoredWeaponCards::BindSlot(const AuthoredBinder& slot, bool needsStats) {
  // Only this child is hidden when a slot is empty. The drag and drop components sit on the slot
  // itself, so an empty slot can still receive a weapon.
  const AuthoredBinder card = slot.At("WeaponState");
  // The same node may carry a picture or a text, so both are asked for and either may be absent.
  const AuthoredBinder grade = card.At("WeaponGrade").Optional();
  const AuthoredBinder stats = needsStats ? card : card.Optional();
  return {.rect = slot.Get<CanvasRect>(),
          .dragSource = slot.Get<DocumentWeaponDragSource>(),
          .dropTarget = slot.Get<DocumentWeaponDropTarget>(),
          .state = card.Root(),
          .background = card.Get<Image>(),
          .icon = card.Find<Image>("WeaponIcon"),
          .gradeBadge = grade.Get<Image>(),
          .gradeText = grade.Get<TextLabel>(),
          .gradeLetter = card.Optional().Find<TextLabel>("GradeLetter"),
          .kind = card.Find<TextLabel>("WeaponKind"),
          .damage = FindStat(stats, "WeaponAttack", "Damage"),
          .speed = FindStat(stats, "WeaponSpeed", "Speed")};
}

void AuthoredWeaponCards::Show(const PlayerProgress& progress) {
  for (int slot = 0; slot < PlayerProgress::EquipSlotCount; ++slot) {
    ShowSlot(_authoredEquippedSlots[slot], progress.FindWeapon(progress.EquippedWeaponIds[slot]), {.equipSlot = slot});
  }
  for (int cell = 0; cell < PlayerProgress::BagCellCount; ++cell) {
    const WeaponSave* weapon = progress.FindWeapon(progress.WeaponSlots[cell]);
    ShowSlot(_authoredInventorySlots[cell], weapon, BagZone(cell, weapon));
  }
}

CanvasRect* AuthoredWeaponCards::EquipSlot(int slot) const {
  // Any other number, such as -1, gives null instead of reading past the array.
  return slot >= 0 && slot < PlayerProgress::EquipSlotCount ? _authoredEquippedSlots[slot].rect.Get() : nullptr;
}

// The cells stay where they are, so the cell number alone finds the card.
CanvasRect* AuthoredWeaponCards::BagCard(int cell, int /*instanceId*/) const {
  return cell >= 0 && cell < PlayerProgress::BagCellCount ? _authoredInventorySlots[cell].rect.Get() : nullptr;
}

void AuthoredWeaponCards::ShowSlot(const Slot& slot, const WeaponSave* weapon, const WeaponDropZone& zone) const {
  // Comes before the return for empty slots, because they need a zone too. A bag cell's zone also
  // changes as weapons come and go: it names the weapon if there is one, or else the cell.
  if (slot.dropTarget) slot.dropTarget->Initialize(_popup, zone);
  if (slot.dragSource) slot.dragSource->SetEnabled(weapon != nullptr);
  SetActive(slot.state, weapon != nullptr);
  if (!weapon) return;

  UpdateAuthoredFilledSlotContent(slot, *weapon);
  if (slot.dragSource) {
    // Hands over the slot's own node as well, which the built cards do not do.
    slot.dragSource->Initialize(_popup, weapon->InstanceId, GetWeaponSprite(*weapon), &slot.dragSource->GetNode());
  }
}

void AuthoredWeaponCards::UpdateAuthoredFilledSlotContent(const Slot& slot, const WeaponSave& weapon) const {
  const WeaponDefinition& definition = SoftLaunchContent::GetWeapon(weapon);
  // Limits the artwork only: a grade outside D to S borrows the background and badge of the nearer
  // end, while the texts below still get the real grade.
  const WeaponGrade skinGrade = std::clamp(weapon.Grade, WeaponGrade::D, WeaponGrade::S);

  ReplaceSprite(slot.background, GradeBackground(_widgets, skinGrade));
  SetSprite(slot.icon, GetWeaponSprite(weapon));
  ReplaceSprite(slot.gradeBadge, GradeBadge(_widgets, skinGrade));
  ShowGrade(slot.gradeText, weapon.Grade);
  SetText(slot.gradeLetter, NameOf(weapon.Grade));
  SetText(slot.kind, SoftLaunchContent::KindName(definition.Kind));
  SetText(slot.damage, DamageText(definition, weapon.UpgradeLevel));
  SetText(slot.speed, IntervalText(definition, weapon.UpgradeLevel));
}

}  // namespace cindervale::ui
