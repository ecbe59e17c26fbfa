/*
 * Builds the weapon cards from code when no authored ones are used. The constructor makes a row
 * and a clipped grid that last, and Show empties both and fills them with new cards. Cards are
 * found again by node name, so creation and lookup share the same naming functions. A pointer from
 * EquipSlot or BagCard is therefore good only until the next Show.
 */
#include "content/soft_launch_content.h"
#include "engine/canvas/clip_rect.h"
#include "engine/core/format.h"
#include "ui/popups/weapons/weapon_cards.h"
#include "ui/popups/weapons/weapon_looks.h"
#include "ui/popups/weapons/weapons_popup.h"
#include "widgets/runtime_scale_pop.h"

namespace cindervale::ui {
namespace {

constexpr Color SideSlotTint{0.88f, 0.91f, 1, 1};
constexpr Color EmptyCellTint{0.6f, 0.56f, 0.66f, 0.48f};
constexpr double BagCardTintAmount = 0.16;

// Boxes are relative to the card's corner. The kind's text starts at kindSize and may shrink to
// minimumKindSize to stay on one line.
struct CardLayout {
  Box header;
  Box icon;
  Box grade;
  Box kind;
  double gradeSize;
  double kindSize;
  double minimumKindSize;
};

// Fits the 308 by 350 equipment card, where 10 + 288 leaves 10 on the right; the bag layout below
// fits a cell of 214 by 170.
constexpr CardLayout EquipCard{{10, 8, 288, 63}, {60, 71, 188, 91}, {20, 11, 268, 48}, {20, 163, 268, 39}, 31, 24, 18};
constexpr CardLayout BagCardLayout{
    {8, 6, 198, 43}, {28, 44, 158, 84}, {14, 7, 186, 35}, {14, 128, 186, 34}, 24, 23, 15};

std::string EquipSlotName(int slot) { return Format("EquipSlot_{0}", slot); }
std::string BagCardName(int instanceId) { return Format("Weapon_{0}", instanceId); }

}  // namespace

BuiltWeaponCards::BuiltWeaponCards(WeaponsPopup& popup, WidgetFactory& widgets, Image& content)
    : _popup(popup), _widgets(widgets), _equippedRow(widgets.Stretch(widgets.CreateRect("EquippedRow", content))) {
  Image& viewport = widgets.CreateImage("InventoryViewport", content, Color::Clear);
  widgets.PlaceFromTop(viewport, {35, 738, 1010, 882});
  viewport.GetNode().Add<DocumentWeaponDropTarget>().Initialize(popup, {.unequip = true});
  viewport.GetNode().Add<ClipRect>();
  // Four cells across need 4 × 214 + 3 × 35 + 2 × 24 = 1009 of the viewport's 1010, so a wider
  // cell or gap would no longer fit.
  _weaponGrid = CreateWeaponGrid(widgets, "InventoryGrid", viewport, {214, 170}, {35, 34}, {24, 22, 24, 22});
}

void BuiltWeaponCards::Show(const PlayerProgress& progress) {
  _widgets.ClearChildren(_equippedRow);
  for (int slot = 0; slot < PlayerProgress::EquipSlotCount; ++slot) {
    BuildEquipSlot(slot, progress.FindWeapon(progress.EquippedWeaponIds[slot]));
  }
  _widgets.ClearChildren(_weaponGrid);
  for (int cell = 0; cell < PlayerProgress::BagCellCount; ++cell) {
    BuildBagCell(cell, progress.FindWeapon(progress.WeaponSlots[cell]));
  }
}

CanvasRect* BuiltWeaponCards::EquipSlot(int slot) const {
  return FindAuthoredPath<CanvasRect>(_equippedRow, EquipSlotName(slot));
}

// Searches by weapon, not by cell. An empty cell has a name of another form and can never match.
CanvasRect* BuiltWeaponCards::BagCard(int /*cell*/, int instanceId) const {
  return FindAuthoredPath<CanvasRect>(_weaponGrid, BagCardName(instanceId));
}

void BuiltWeaponCards::BuildEquipSlot(int slot, const WeaponSave* weapon) {
  WidgetFactory& w = _widgets;
  Image& card = w.CreateDesignerPanel(EquipSlotName(slot), _equippedRow, 0.34);
  // Slots start at 46, 386 and 726, with 340 - 308 = 32 between them. The last ends at 1034, which
  // leaves 46 on a width of 1080, as on the left.
  w.PlaceFromTop(card, {46 + 340.0 * slot, 294, 308, 350});
  card.SetColor(slot == 0 ? Color::White : SideSlotTint);
  // Added for an empty slot too, so that a weapon can be dropped on the plus sign.
  card.GetNode().Add<DocumentWeaponDropTarget>().Initialize(_popup, {.equipSlot = slot});
  if (weapon) {
    BuildWeaponCardContents(card, *weapon, true);
  } else {
    w.Stretch(w.CreateDesignerText("Empty", card, "+", 70, DesignerMutedText));
  }
}

void BuiltWeaponCards::BuildBagCell(int cell, const WeaponSave* weapon) {
  const std::string name = weapon ? BagCardName(weapon->InstanceId) : Format("EmptyWeaponCell_{0}", cell);
  Image& card = _widgets.CreateDesignerPanel(name, _weaponGrid, 0.5);
  card.SetColor(weapon ? GradeTint(weapon->Grade, BagCardTintAmount) : EmptyCellTint);
  card.GetNode().Add<DocumentWeaponDropTarget>().Initialize(_popup, BagZone(cell, weapon));
  if (!weapon) return;

  BuildWeaponCardContents(card, *weapon, false);
  // Every Show makes all cards anew, so without this test the whole bag would pop each time.
  if (_popup.WasJustDrawn(weapon->InstanceId)) RuntimeScalePop::Play(&card.GetNode());
}

void BuiltWeaponCards::BuildWeaponCardContents(Image& card, const WeaponSave& weapon, bool equipped) {
  WidgetFactory& w = _widgets;
  const CardLayout& layout = equipped ? EquipCard : BagCardLayout;
  // May be null: the icon is then left out, but the card can still be dragged.
  const auto picture = GetWeaponSprite(weapon);
  const std::string kindName = SoftLaunchContent::KindName(SoftLaunchContent::GetWeapon(weapon).Kind);

  const PanelBuilder face(w, card);
  // As wide as the header and 16 taller than the icon at both ends; on an equipment card that is
  // {10, 55, 288, 123}.
  face.Glow(Box{layout.header.x, layout.icon.y - 16, layout.header.width, layout.icon.height + 32});
  face.DesignerIcon("GradeHeader", w.DesignerSprite(&DesignerPopupSkinCatalog::UpgradeLevelHeader), layout.header,
                    false);
  if (picture) CreateWeaponIcon(face, picture, layout.icon);
  face.DesignerText("WeaponGrade", NameOf(weapon.Grade), layout.grade,
                    {layout.gradeSize, SoftLaunchContent::GradeColor(weapon.Grade)});
  w.ConstrainSingleLine(face.DesignerText("WeaponKind", kindName, layout.kind, {layout.kindSize, Cream}),
                        layout.minimumKindSize);
  // The stats start at 204, below the end of a bag card, which is only 170 high.
  if (equipped) BuildStats(face, weapon);

  card.GetNode().Add<DocumentWeaponDragSource>().Initialize(_popup, weapon.InstanceId, picture);
}

void BuiltWeaponCards::BuildStats(const PanelBuilder& card, const WeaponSave& weapon) const {
  constexpr TextLook Stat{24, Cream, 0, TextAlign::Left};
  const WeaponDefinition& definition = SoftLaunchContent::GetWeapon(weapon);
  card.DesignerIcon("DamageIcon", DamageIcon(_widgets), Box{25, 205, 42, 42});
  card.DesignerText("Damage", DamageText(definition, weapon.UpgradeLevel), Box{72, 204, 76, 44}, Stat);
  // This pair repeats the first one 135 further right: 25 becomes 160, and 72 becomes 207.
  card.DesignerIcon("SpeedIcon", IntervalIcon(_widgets), Box{160, 205, 42, 42});
  card.DesignerText("Speed", IntervalText(definition, weapon.UpgradeLevel), Box{207, 204, 76, 44}, Stat);
}

}  // namespace cindervale::ui
