#pragma once

#include "content/shared/definitions.h"
#include "ui/screen/screen_feature.h"
#include "ui/screen/widget_access.h"

namespace cindervale::ui {

class PanelBuilder;

/// One weapon's picture, description and numbers, above the weapons popup and its catalogue. In both forms of the
/// screen it is built in code, when first needed.
class WeaponDetails final : public ScreenFeature {
 public:
  using ScreenFeature::ScreenFeature;

  /// Does nothing unless the weapons popup is the open one.
  void ShowWeaponDetails(const WeaponDefinition& definition, int upgradeLevel);
  void CloseWeaponDetails();
  bool IsWeaponDetailsOpen() const { return _weaponDetailsOverlay && _weaponDetailsOverlay->IsActiveInHierarchy(); }

 private:
  void EnsureWeaponDetailsOverlay();
  void BuildHeading(const PanelBuilder& panel);
  void BuildDescription(const PanelBuilder& panel);
  TextLabel& CreateWeaponDetailStat(const PanelBuilder& panel, const std::string& name, std::string_view labelKey,
                                    const std::shared_ptr<Sprite>& icon, double x);
  void ShowGradeOrBadge(WeaponGrade grade);

  Handle<Node> _weaponDetailsOverlay;
  Handle<Image> _weaponDetailsIcon;
  Handle<Image> _weaponDetailsGradeBadge;
  Handle<TextLabel> _weaponDetailsGrade;
  Handle<TextLabel> _weaponDetailsKind;
  Handle<TextLabel> _weaponDetailsDescription;
  Handle<TextLabel> _weaponDetailsDamage;
  Handle<TextLabel> _weaponDetailsInterval;
};

}  // namespace cindervale::ui
