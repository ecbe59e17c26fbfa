#pragma once

#include <array>

#include "content/shared/player_progress.h"
#include "ui/popups/weapons/weapon_drag.h"
#include "ui/screen/authored_binder.h"

namespace cindervale::ui {

class PanelBuilder;
class WeaponsPopup;
class WidgetFactory;

/// The three equipment slots and the sixteen bag cells, in one form of the screen.
class WeaponCards {
 public:
  virtual ~WeaponCards() = default;

  /// Shows every weapon in its place, and makes each place a drop zone.
  virtual void Show(const PlayerProgress& progress) = 0;
  /// Null for one that is not there.
  virtual CanvasRect* EquipSlot(int slot) const = 0;
  virtual CanvasRect* BagCard(int cell, int instanceId) const = 0;

 protected:
  static WeaponDropZone BagZone(int cell, const WeaponSave* weapon) {
    return weapon ? WeaponDropZone{.targetId = weapon->InstanceId} : WeaponDropZone{.bagCell = cell};
  }
};

/// Fills the authored slots in place.
class AuthoredWeaponCards final : public WeaponCards {
 public:
  AuthoredWeaponCards(WeaponsPopup& popup, const WidgetFactory& widgets, const AuthoredBinder& content);

  void Show(const PlayerProgress& progress) override;
  CanvasRect* EquipSlot(int slot) const override;
  CanvasRect* BagCard(int cell, int instanceId) const override;

 private:
  struct Slot {
    Handle<CanvasRect> rect;
    Handle<DocumentWeaponDragSource> dragSource;
    Handle<DocumentWeaponDropTarget> dropTarget;
    Handle<Node> state;
    Handle<Image> background;
    Handle<Image> icon;
    Handle<Image> gradeBadge;
    Handle<TextLabel> gradeText;
    /// Spells out what a badge only pictures.
    Handle<TextLabel> gradeLetter;
    Handle<TextLabel> kind;
    Handle<TextLabel> damage;
    Handle<TextLabel> speed;
  };

  static Slot BindSlot(const AuthoredBinder& slot, bool needsStats);
  void ShowSlot(const Slot& slot, const WeaponSave* weapon, const WeaponDropZone& zone) const;
  void UpdateAuthoredFilledSlotContent(const Slot& slot, const WeaponSave& weapon) const;

  WeaponsPopup& _popup;
  const WidgetFactory& _widgets;
  std::array<Slot, PlayerProgress::EquipSlotCount> _authoredEquippedSlots;
  std::array<Slot, PlayerProgress::BagCellCount> _authoredInventorySlots;
};

/// Throws its cards away and makes new ones each time.
class BuiltWeaponCards final : public WeaponCards {
 public:
  /// Makes the row and the grid.
  BuiltWeaponCards(WeaponsPopup& popup, WidgetFactory& widgets, Image& content);

  void Show(const PlayerProgress& progress) override;
  CanvasRect* EquipSlot(int slot) const override;
  CanvasRect* BagCard(int cell, int instanceId) const override;

 private:
  void BuildEquipSlot(int slot, const WeaponSave* weapon);
  void BuildBagCell(int cell, const WeaponSave* weapon);
  void BuildWeaponCardContents(Image& card, const WeaponSave& weapon, bool equipped);
  void BuildStats(const PanelBuilder& card, const WeaponSave& weapon) const;

  WeaponsPopup& _popup;
  WidgetFactory& _widgets;
  Handle<CanvasRect> _equippedRow;
  Handle<CanvasRect> _weaponGrid;
};

}  // namespace cindervale::ui
