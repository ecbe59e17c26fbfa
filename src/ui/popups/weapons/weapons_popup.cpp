/*
 * Runs the weapons popup: its summary, cards, draw button, help, catalogue and the outcome of
 * drops. Bind attaches to authored content and Build creates the same parts in code; either must
 * run before Refresh has anything to fill. Taps and drops are passed to the game, which changes
 * the progress, and Refresh reads the result back from there. Cards are shown anew only if the
 * weapons, the equipment or the bag cells differ from the last state shown. A freshly drawn weapon
 * is remembered for a moment so that its card can pop.
 */
#include "ui/popups/weapons/weapons_popup.h"

#include <algorithm>

#include "content/lan.h"
#include "content/soft_launch_content.h"
#include "engine/canvas/fade_group.h"
#include "engine/core/time.h"
#include "session/cindervale_game.h"
#include "ui/popups/panel_builder.h"
#include "ui/popups/weapons/weapon_looks.h"
#include "ui/screen/screen.h"
#include "ui/screen/screen_layers.h"
#include "widgets/runtime_scale_pop.h"
#include "world/audio/game_audio.h"

namespace cindervale::ui {
namespace {

/// The grade's fanfare waits for the sound of the pack being opened.
constexpr float DrawFanfareDelay = 0.3f;

}  // namespace

void WeaponsPopup::Bind(const AuthoredBinder& content) {
  _weaponSummary = content.Find<TextLabel>("Summary");
  _cards = std::make_unique<AuthoredWeaponCards>(*this, Widgets(), content);

  content.Click("Close", CloseAction());
  content.Click("Info", [this] { ShowHelp(); });
  _weaponDrawButton = content.Click("Draw", [this] { Game().DrawWeapon(); });
  content.Click("Catalog", [this] { _catalog.SetWeaponCatalogVisible(true); });
  // Written once, since the cost comes from the content; refreshes only check whether the player
  // can afford it.
  SetText(content.Find<TextLabel>("Draw/Cost"), FormatValue(SoftLaunchContent::WeaponDrawCost()));
  _weaponGemsText = content.Find<TextLabel>("DrawCurrency/Gems");

  _catalog.Bind(content.At("WeaponCatalogOverlay"));
}

// The order sets the stacking: headings, then cards, then buttons, and the catalogue last so that
// its overlay covers them all.
void WeaponsPopup::Build(Image& content) {
  ApplyDesignerPopupBackdrop(content);
  const PanelBuilder page(Widgets(), content);
  BuildHeadings(page);
  _cards = std::make_unique<BuiltWeaponCards>(*this, Widgets(), content);
  BuildButtons(page);
  _catalog.BuildWeaponCatalog(page);
}

void WeaponsPopup::BuildHeadings(const PanelBuilder& page) {
  constexpr TextLook Section{31, Cream, 0, TextAlign::Left};
  page.DesignerPanel("WeaponFrame", Box{22, 34, 1036, 1852}, 0.25);
  page.DesignerBanner("WeaponBanner", Box{60, 58, 960, 180}, true);
  page.DesignerIcon("WeaponHeaderIcon", WeaponsIcon(Widgets()), Box{84, 88, 108, 108});
  page.DesignerText("WeaponTitle", "무기", Box{240, 91, 600, 96}, {68, Cream});
  page.DesignerText("EquippedSectionTitle", "장착 무기", Box{55, 246, 300, 50}, Section);
  page.DesignerText("InventorySectionTitle", "보유 무기", Box{55, 681, 300, 50}, Section);
  page.DesignerDivider("WeaponInventoryDivider", Box{300, 692, 690, 30});
  page.DesignerCloseButton(Box{970, 26, 78, 90});
  _weaponSummary =
      page.DesignerText("Summary", "", Box{700, 246, 280, 50}, {26, DesignerMutedText, 0, TextAlign::Right});
}

void WeaponsPopup::BuildButtons(const PanelBuilder& page) {
  const auto gem = Widgets().DesignerSprite(&DesignerPopupSkinCatalog::CurrencyDiamond, IconPath("Gem"));
  // The size tag enlarges the cost to 52 on its own line, while the words above it keep the
  // button's 34.
  const std::string drawLabel = Format("총 뽑기\n<size=52>{0}</size>", SoftLaunchContent::WeaponDrawCost());

  page.DesignerButton("Info", YesFace, Box{50, 1746, 225, 90}, "정보", 34, [this] { ShowHelp(); });
  _weaponDrawButton =
      page.DesignerButton("Draw", GoFace, Box{390, 1698, 300, 120}, drawLabel, 34, [this] { Game().DrawWeapon(); });
  page.Inside(_weaponDrawButton).DesignerIcon("CurrencyIcon", gem, Anchors{{0.08, 0.17}, {0.3, 0.72}});
  _weaponGemsText = page.CurrencyPill("DrawCurrency", gem, Box{842, 1645, 198, 63}, "Gems", 31);
  page.DesignerButton("Catalog", YesFace, Box{805, 1746, 225, 90}, "도감", 32,
                      [this] { _catalog.SetWeaponCatalogVisible(true); });
}

void WeaponsPopup::Subscribe(CindervaleGame& game) {
  Listen(game.WeaponDrawn, [this](int instanceId) { PlayWeaponDrawPop(instanceId); });
}

void WeaponsPopup::Refresh() {
  const PlayerProgress& progress = Progress();
  // A negative id marks an empty cell, so cells holding 5, -1 and 7 count as two filled.
  const auto filledCells = std::ranges::count_if(progress.WeaponSlots, [](int id) { return id >= 0; });
  SetText(_weaponSummary, Format("보유 {0}/{1}칸", filledCells, PlayerProgress::BagCellCount));
  // Opening the popup may have topped the gems up.
  RefreshAlways();

  // Every kill refreshes the popup, and new cards would end the drag of an old one.
  if (!_cards || (_rendered && _rendered->Matches(progress))) return;
  _cards->Show(progress);
  // Recorded after the cards are shown, so the next refresh compares the progress with what is
  // really on screen.
  _rendered = WeaponUiState{progress.Weapons, progress.EquippedWeaponIds, progress.WeaponSlots};
}

// Gems can change while the weapons stay the same, so this part must not depend on the comparison
// in Refresh. Having exactly the cost is enough to draw.
void WeaponsPopup::RefreshAlways() {
  SetText(_weaponGemsText, SoftLaunchContent::FormatNumber(Progress().Gems));
  SetInteractable(_weaponDrawButton, Progress().Gems >= SoftLaunchContent::WeaponDrawCost());
}

// All three are compared because a change may touch just one: moving a weapon to another cell, for
// example, alters the cells but not the list of weapons.
bool WeaponsPopup::WeaponUiState::Matches(const PlayerProgress& progress) const {
  return weapons == progress.Weapons && equippedWeaponIds == progress.EquippedWeaponIds &&
         weaponSlots == progress.WeaponSlots;
}

void WeaponsPopup::BeforeShow() {
  if (Ui().HasProgress()) Game().EnsureEarlyTutorialWeaponDrawFunds();
}

// Closes one layer per call, the topmost first. With details open over the catalogue, the first
// call closes the details, the second the catalogue, and the third returns false because no
// overlay was left to close.
bool WeaponsPopup::CloseTopOverlay() {
  if (IsWeaponDetailsOpen()) {
    _details.CloseWeaponDetails();
    return true;
  }
  if (!IsWeaponCatalogOpen()) return false;
  _catalog.SetWeaponCatalogVisible(false);
  return true;
}

// The tests run from the most definite zone to the least. For source 3 on a zone with targetId 7,
// both slot tests fail, so the two merge if they can; otherwise the source is unequipped, and only
// if that returns false do the cells swap.
void WeaponsPopup::HandleWeaponDrop(int sourceId, const WeaponDropZone& zone) {
  CindervaleGame& game = Game();
  if (zone.equipSlot >= 0) {
    game.EquipWeapon(sourceId, zone.equipSlot);
  } else if (zone.bagCell >= 0) {
    game.MoveWeaponToEmptyCell(sourceId, zone.bagCell);
  } else if (zone.unequip || zone.targetId < 0 || zone.targetId == sourceId) {
    game.UnequipWeapon(sourceId);
  } else if (CanMergeWeapons(sourceId, zone.targetId)) {
    game.MergeWeapons(sourceId, zone.targetId);
  } else if (!game.UnequipWeapon(sourceId)) {
    game.SwapWeaponCells(sourceId, zone.targetId);
  }
}

// Drag sources ask this as well, so what a card offers to merge with and what its drop does follow
// one rule.
bool WeaponsPopup::CanMergeWeapons(int sourceId, int targetId) const {
  return SoftLaunchContent::CanMerge(Progress().FindWeapon(sourceId), Progress().FindWeapon(targetId));
}

// Reads the progress only if there is one; an id that is no longer in it opens nothing.
void WeaponsPopup::ShowWeaponDetails(int instanceId) {
  const WeaponSave* weapon = Ui().HasProgress() ? Progress().FindWeapon(instanceId) : nullptr;
  if (weapon) _details.ShowWeaponDetails(SoftLaunchContent::GetWeapon(*weapon), weapon->UpgradeLevel);
}

// The ghost lies under the pointer, so neither it nor its children may take hits, or the drop zone
// beneath would never receive the weapon. The drag source that asked for it destroys it when the
// drag ends.
Node& WeaponsPopup::CreateDragGhost(const std::shared_ptr<Sprite>& sprite) {
  WidgetFactory& w = Widgets();
  Image& ghost = w.IgnoreHits(w.CreateDesignerPanel("WeaponDragGhost", Ui().CanvasNode(), 0.48));
  ghost.GetRect().SetSize({190, 150});
  RaiseToLayer(ghost.GetNode(), DragSortingOrder);
  FadeGroup& group = ghost.GetNode().Add<FadeGroup>();
  group.SetBlocksHits(false);
  group.SetAlpha(0.9);
  if (sprite) w.Stretch(w.CreateDesignerIcon("Icon", ghost, sprite), 12, 12, -12, -12);
  return ghost.GetNode();
}

// True for the latest drawn weapon until its pop would have ended. Unscaled time keeps this window
// the same length when the game's time is slowed or paused.
bool WeaponsPopup::WasJustDrawn(int instanceId) const {
  return instanceId == _weaponDrawPopInstanceId && Time::UnscaledNow() < _weaponDrawPopUntil;
}

void WeaponsPopup::ShowHelp() { Ui().ShowToast(Lan::Get("UI.Weapon.Help"), Cream); }

void WeaponsPopup::PlayWeaponDrawPop(int instanceId) {
  if (const WeaponSave* weapon = Progress().FindWeapon(instanceId)) {
    GameAudio::PlayWeaponDrawn(SoftLaunchContent::GetWeapon(*weapon).Grade, DrawFanfareDelay);
  }
  // Set before the check for an open popup, so that WasJustDrawn can answer for a card made later.
  // A second draw replaces the first, even if its time is not yet over.
  _weaponDrawPopInstanceId = instanceId;
  _weaponDrawPopUntil = Time::UnscaledNow() + RuntimeScalePop::Duration;

  // A built card does not exist yet; it pops when the next refresh makes it.
  if (!IsOpen() || !_cards) return;
  RuntimeScalePop::Play(NodeRef(_cards->BagCard(Progress().WeaponBagCell(instanceId), instanceId)).Get());
}

}  // namespace cindervale::ui
