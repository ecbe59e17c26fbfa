#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "content/shared/player_progress.h"
#include "ui/popups/weapons/weapon_cards.h"
#include "ui/popups/weapons/weapon_catalog.h"
#include "ui/popups/weapons/weapon_details.h"
#include "ui/screen/feature_ports.h"
#include "ui/screen/popup.h"

namespace cindervale::ui {

/// The equipped weapons and the bag, the gem draw, and the way to the catalogue and the details.
class WeaponsPopup final : public Popup, public IWeaponTutorialTargets {
 public:
  explicit WeaponsPopup(IScreen& ui) : Popup(ui, PopupId::Weapons), _details(ui), _catalog(ui, _details) {}

  void Bind(const AuthoredBinder& content) override;
  void Build(Image& content) override;
  void Subscribe(CindervaleGame& game) override;
  void Refresh() override;
  void RefreshAlways() override;

  void BeforeAnyShow() override { _details.CloseWeaponDetails(); }
  void BeforeShow() override;
  void OnShown() override { _catalog.SetWeaponCatalogVisible(false); }
  bool CloseTopOverlay() override;
  void CloseOverlays() override { _catalog.SetWeaponCatalogVisible(false); }

  // For the cards

  /// Turns a drop into the session command that it stands for.
  void HandleWeaponDrop(int sourceId, const WeaponDropZone& zone);
  bool CanMergeWeapons(int sourceId, int targetId) const;
  /// Of an owned weapon, at its upgrade level.
  void ShowWeaponDetails(int instanceId);
  /// A picture to follow the finger, above every popup. The caller destroys it.
  Node& CreateDragGhost(const std::shared_ptr<Sprite>& sprite);
  /// Whether a card made now is still in time to pop.
  bool WasJustDrawn(int instanceId) const;

  // For the tutorial

  Button* WeaponDrawButton() const override { return _weaponDrawButton.Get(); }
  CanvasRect* FindTutorialEquipSlot(int slot) const override { return _cards ? _cards->EquipSlot(slot) : nullptr; }
  CanvasRect* FindTutorialBagCard(int cell, int instanceId) const override {
    return _cards ? _cards->BagCard(cell, instanceId) : nullptr;
  }
  bool IsWeaponDetailsOpen() const override { return _details.IsWeaponDetailsOpen(); }
  bool IsWeaponCatalogOpen() const override { return _catalog.IsVisible(); }

 private:
  /// All that the cards show.
  struct WeaponUiState {
    std::vector<WeaponSave> weapons;
    std::array<int, PlayerProgress::EquipSlotCount> equippedWeaponIds;
    PlayerProgress::WeaponBag weaponSlots;

    bool Matches(const PlayerProgress& progress) const;
  };

  void BuildHeadings(const PanelBuilder& page);
  void BuildButtons(const PanelBuilder& page);
  void ShowHelp();
  void PlayWeaponDrawPop(int instanceId);

  WeaponDetails _details;
  WeaponCatalog _catalog;
  /// Null when the authored canvas lacks this popup.
  std::unique_ptr<WeaponCards> _cards;
  std::optional<WeaponUiState> _rendered;

  Handle<TextLabel> _weaponSummary;
  Handle<TextLabel> _weaponGemsText;
  Handle<Button> _weaponDrawButton;
  int _weaponDrawPopInstanceId = PlayerProgress::NoWeapon;
  double _weaponDrawPopUntil = 0;
};

}  // namespace cindervale::ui
