#pragma once

#include <string>

#include "content/shared/definitions.h"
#include "content/shared/player_progress.h"
#include "ui/popups/panel_builder.h"

// How a weapon is pictured and described, wherever it is shown.
namespace cindervale::ui {

/// The picture of that kind and grade, else that of the kind, else the one at `fallbackPath`.
std::shared_ptr<Sprite> GetWeaponSprite(WeaponKind kind, WeaponGrade grade, std::string_view fallbackPath);
std::shared_ptr<Sprite> GetWeaponSprite(const WeaponDefinition& definition);
std::shared_ptr<Sprite> GetWeaponSprite(const WeaponSave& weapon);

/// Null when the canvas has no designer skin, or the skin nothing for that grade.
std::shared_ptr<Sprite> GradeBackground(const WidgetFactory& w, WeaponGrade grade);
std::shared_ptr<Sprite> GradeBadge(const WidgetFactory& w, WeaponGrade grade);
/// White, moved that far toward the grade's colour.
Color GradeTint(WeaponGrade grade, double amount);

std::shared_ptr<Sprite> WeaponsIcon(const WidgetFactory& w);
std::shared_ptr<Sprite> DamageIcon(const WidgetFactory& w);
std::shared_ptr<Sprite> IntervalIcon(const WidgetFactory& w);

std::string DamageText(const WeaponDefinition& definition, int upgradeLevel);
std::string IntervalText(const WeaponDefinition& definition, int upgradeLevel);

/// "WeaponIcon", centred in the box whatever the picture's shape.
Image& CreateWeaponIcon(const PanelBuilder& parent, const std::shared_ptr<Sprite>& picture, const Box& box);
/// Four columns that hang from the top of `viewport` and grow downward with their cards.
CanvasRect& CreateWeaponGrid(WidgetFactory& w, std::string_view name, NodeRef viewport, const Vec2& cell,
                             const Vec2& spacing, const Insets& padding = {});

/// The grade's letter in the grade's colour.
void ShowGrade(const Handle<TextLabel>& label, WeaponGrade grade);
/// Without a sprite the image keeps its own.
void ReplaceSprite(const Handle<Image>& image, const std::shared_ptr<Sprite>& sprite);

}  // namespace cindervale::ui
