/*
 * Turns a weapon's kind, grade and level into the sprites, colours, texts and small widgets that
 * the weapon screens share. Weapon pictures are looked up from the most specific resource to the
 * most general, while grade art comes from the designer skin and may be null. The functions keep
 * no state, so they can be called in any order.
 */
#include "ui/popups/weapons/weapon_looks.h"

#include "content/soft_launch_content.h"
#include "engine/core/format.h"

namespace cindervale::ui {
namespace {

using Skin = DesignerPopupSkinCatalog;
using GradeTable = decltype(Skin::WeaponGradeBadges);

constexpr std::string_view WeaponSpriteRoot = "Sprites/UI/V4/UI4_Weapon_";

// `table` selects one of the skin's arrays, and the grade's numeric value is the index into it, so
// the enum's order must match the arrays. The IsDefined test keeps an unknown value from indexing
// outside them.
std::shared_ptr<Sprite> SpriteOfGrade(const WidgetFactory& w, GradeTable Skin::*table, WeaponGrade grade) {
  const Skin* skin = w.DesignerPopupSkin();
  return skin && IsDefined(grade) ? (skin->*table)[static_cast<int>(grade)] : nullptr;
}

}  // namespace

std::shared_ptr<Sprite> GetWeaponSprite(WeaponKind kind, WeaponGrade grade, std::string_view fallbackPath) {
  // An undefined kind is pictured as an Explosive. For that kind the second lookup is
  // "Sprites/UI/V4/UI4_Weapon_Explosive"; the first puts the grade's name and an underscore before
  // the kind.
  const std::string kindName = NameOf(DefinedOr(kind, WeaponKind::Explosive));
  if (auto own = Resources::Find<Sprite>(Format("{0}{1}_{2}", WeaponSpriteRoot, NameOf(grade), kindName))) return own;
  if (auto ofKind = Resources::Find<Sprite>(Format("{0}{1}", WeaponSpriteRoot, kindName))) return ofKind;
  return LoadSprite(fallbackPath);
}

std::shared_ptr<Sprite> GetWeaponSprite(const WeaponDefinition& definition) {
  return GetWeaponSprite(definition.Kind, definition.Grade, definition.SpritePath);
}

std::shared_ptr<Sprite> GetWeaponSprite(const WeaponSave& weapon) {
  // Kind and grade come from the save, but the fallback path exists only in the definition.
  return GetWeaponSprite(weapon.Kind, weapon.Grade, SoftLaunchContent::GetWeapon(weapon).SpritePath);
}

std::shared_ptr<Sprite> GradeBackground(const WidgetFactory& w, WeaponGrade grade) {
  return SpriteOfGrade(w, &Skin::WeaponSlotBackgrounds, grade);
}

std::shared_ptr<Sprite> GradeBadge(const WidgetFactory& w, WeaponGrade grade) {
  return SpriteOfGrade(w, &Skin::WeaponGradeBadges, grade);
}

Color GradeTint(WeaponGrade grade, double amount) {
  return Lerp(Color::White, SoftLaunchContent::GradeColor(grade), amount);
}

std::shared_ptr<Sprite> WeaponsIcon(const WidgetFactory& w) {
  return w.DesignerSprite(&Skin::MenuWeapon, IconPath("Weapons"));
}

std::shared_ptr<Sprite> DamageIcon(const WidgetFactory& w) {
  return w.DesignerSprite(&Skin::UpgradeAttack, IconPath("Attack"));
}

std::shared_ptr<Sprite> IntervalIcon(const WidgetFactory& w) {
  return w.DesignerSprite(&Skin::UpgradeAttackSpeed, IconPath("Speed"));
}

// At most one decimal, and none when it is zero: 12.0 reads "12" and 12.5 reads "12.5".
std::string DamageText(const WeaponDefinition& definition, int upgradeLevel) {
  return FormatValue(definition.DamageAtLevel(upgradeLevel), "0.#");
}

std::string IntervalText(const WeaponDefinition& definition, int upgradeLevel) {
  return Format("{0:0.##}s", definition.IntervalAtLevel(upgradeLevel));
}

Image& CreateWeaponIcon(const PanelBuilder& parent, const std::shared_ptr<Sprite>& picture, const Box& box) {
  // Boxes measure downward from the parent's top left, while canvas y grows upward, hence the
  // minus. Box {290, 46, 360, 172} has its centre at (470, -132).
  const Vec2 centre{box.x + box.width / 2, -(box.y + box.height / 2)};
  Image& icon = parent.DesignerIcon("WeaponIcon", picture, box);
  icon.GetRect().Place({0, 1}, {0.5, 0.5}, centre, {box.width, box.height});
  return icon;
}

CanvasRect& CreateWeaponGrid(WidgetFactory& w, std::string_view name, NodeRef viewport, const Vec2& cell,
                             const Vec2& spacing, const Insets& padding) {
  CanvasRect& grid = w.CreateRect(name, viewport);
  grid.SetPivot({0.5, 1});
  w.Pin(grid, {0, 1}, {1, 1});
  // The catalogue computes its row count with its own CatalogColumns, also 4. If the two differ,
  // its window no longer fits the rows.
  grid.GetNode().Add<GridLayout>().Configure({.cell = cell, .spacing = spacing, .columns = 4, .padding = padding});
  grid.GetNode().Add<SizeFitter>();
  return grid;
}

void ShowGrade(const Handle<TextLabel>& label, WeaponGrade grade) {
  SetText(label, NameOf(grade));
  SetColor(label, SoftLaunchContent::GradeColor(grade));
}

void ReplaceSprite(const Handle<Image>& image, const std::shared_ptr<Sprite>& sprite) {
  if (sprite) SetSprite(image, sprite);
}

}  // namespace cindervale::ui
