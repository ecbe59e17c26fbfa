/*
 * Works out afresh on each refresh which tutorial hands to show, from the player's progress, the
 * run mode and the open popups. EnsureEarlyTutorialGuides comes first: it attaches the hands and
 * keeps the targets that later refreshes ask about. No step counter is kept here, so a change in
 * those inputs reaches the hands at the next refresh.
 */
#include "ui/shell/tutorial/early_tutorial_guides.h"

#include "content/shared/player_progress.h"
#include "session/cindervale_game.h"
#include "ui/screen/screen.h"

namespace cindervale::ui {
namespace {

/// The right hand, which a new player has empty.
constexpr int TutorialEquipSlot = 1;

CanvasRect* RectOf(NodeRef node) { return node ? &node.GetRect() : nullptr; }

void Show(const Handle<RuntimeTutorialHandGuide>& hand, bool visible) {
  if (hand) hand->SetVisible(visible);
}

}  // namespace

void EarlyTutorialGuides::EnsureEarlyTutorialGuides(Button* attackCard, CanvasRect* weaponsButton,
                                                    const IWeaponTutorialTargets* weapons) {
  _weapons = weapons;
  _attackCard = attackCard;
  _firstAttackUpgradeTutorialHand = RuntimeTutorialHandGuide::AttachDropIn(RectOf(attackCard));
  _weaponsLobbyTutorialHand = RuntimeTutorialHandGuide::Attach(weaponsButton);
  if (_weapons) _weaponDrawTutorialHand = RuntimeTutorialHandGuide::Attach(RectOf(_weapons->WeaponDrawButton()));
  // The dragging hand hangs from the canvas rather than from a card, since it travels between
  // rectangles that may lie under different parents.
  _weaponEquipTutorialHand = RuntimeTutorialHandGuide::AttachDrag(RectOf(Ui().CanvasNode()));
}

void EarlyTutorialGuides::RefreshEarlyTutorialGuides() const {
  if (!Ui().HasProgress()) return;
  Show(_firstAttackUpgradeTutorialHand, WantsFirstAttackUpgrade());

  const PlayerProgress& progress = Progress();
  // With no weapon targets the details view counts as closed, so the lobby hand can still show.
  const bool guiding = !progress.HasCompletedEarlyTutorial && Game().Mode() == RunMode::Main &&
                       progress.HasClearedFirstChallenge && !(_weapons && _weapons->IsWeaponDetailsOpen());
  Show(_weaponsLobbyTutorialHand, guiding && !Ui().IsBlockingPopupOpen());
  if (!_weapons) return;
  RefreshWeaponHands(guiding && Ui().ActivePopup() == PopupId::Weapons && !_weapons->IsWeaponCatalogOpen());
}

bool EarlyTutorialGuides::WantsFirstAttackUpgrade() const {
  const PlayerProgress& progress = Progress();
  if (progress.AttackLevel != 0 || progress.HasCompletedFirstAttackUpgradeTutorial) return false;
  if (Game().Mode() != RunMode::Main || Ui().IsBlockingPopupOpen()) return false;
  // Having exactly the cost is enough: at a cost of 10, 10 coins show the hand and 9 do not.
  return _attackCard && _attackCard->GetNode().IsActiveInHierarchy() && _attackCard->IsInteractableSelf() &&
         progress.Coins >= Game().GetUpgradeCost(UpgradeKind::Attack);
}

void EarlyTutorialGuides::RefreshWeaponHands(bool inWeapons) const {
  const PlayerProgress& progress = Progress();
  Show(_weaponDrawTutorialHand, inWeapons && !progress.HasCompletedFirstWeaponDraw);
  if (!_weaponEquipTutorialHand) return;

  const int drawn = progress.TutorialDrawnWeaponInstanceId;
  CanvasRect* source = FindTutorialWeaponSource(drawn);
  CanvasRect* destination = _weapons->FindTutorialEquipSlot(TutorialEquipSlot);
  // Only this slot counts: a drawn weapon sitting in slot 0 still gets the hand, dragged from slot
  // 0 to slot 1.
  const bool alreadyEquipped = progress.EquippedWeaponIds[TutorialEquipSlot] == drawn;
  // The targets go in before the hand is shown, because showing it poses the first frame from
  // them.
  _weaponEquipTutorialHand->SetDragTargets(source, destination);
  _weaponEquipTutorialHand->SetVisible(inWeapons && progress.HasCompletedFirstWeaponDraw && !alreadyEquipped &&
                                       source && destination);
}

CanvasRect* EarlyTutorialGuides::FindTutorialWeaponSource(int instanceId) const {
  if (instanceId < 0) return nullptr;

  const PlayerProgress& progress = Progress();
  const int cell = progress.WeaponBagCell(instanceId);
  if (cell >= 0) return _weapons->FindTutorialBagCard(cell, instanceId);
  for (int slot = 0; slot < PlayerProgress::EquipSlotCount; ++slot) {
    if (progress.EquippedWeaponIds[slot] == instanceId) return _weapons->FindTutorialEquipSlot(slot);
  }
  // Neither in the bag nor in a slot: with no source the hand stays hidden.
  return nullptr;
}

}  // namespace cindervale::ui
