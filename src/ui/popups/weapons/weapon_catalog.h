#pragma once

#include "ui/popups/weapons/weapon_details.h"
#include "ui/screen/authored_binder.h"

namespace cindervale::ui {

/// Every weapon there is, as cards over the weapons popup. A tap on one shows its details. It is filled only once.
class WeaponCatalog final : public ScreenFeature {
 public:
  WeaponCatalog(IScreen& ui, WeaponDetails& details) : ScreenFeature(ui), _details(details) {}

  void Bind(const AuthoredBinder& overlay);
  void BuildWeaponCatalog(const PanelBuilder& page);

  /// Closes the details either way.
  void SetWeaponCatalogVisible(bool visible);
  bool IsVisible() const { return _weaponCatalogOverlay && _weaponCatalogOverlay->IsActiveInHierarchy(); }

 private:
  /// `cardTemplate` lies outside the grid; without one the cards are built.
  void RebuildWeaponCatalogContent(NodeRef grid, const AuthoredBinder& cardTemplate);
  Button* CloneCard(const AuthoredBinder& cardTemplate, Node& grid, const WeaponDefinition& definition);
  Button* BuildCard(Node& grid, const WeaponDefinition& definition);
  ClickAction HideAction();

  WeaponDetails& _details;
  Handle<Node> _weaponCatalogOverlay;
};

}  // namespace cindervale::ui
