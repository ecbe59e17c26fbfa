/*
 * Presents a single weapon in an overlay that is created on the first request and reused
 * afterwards. ShowWeaponDetails first makes sure the overlay exists, then writes the weapon into
 * the widget handles stored during the build, and activates it last. CloseWeaponDetails only
 * deactivates it, so the widgets keep their old contents until the next showing overwrites them.
 * Opening and closing both refresh the tutorial guides, whose state may depend on what is on top.
 */
#include "ui/popups/weapons/weapon_details.h"

#include "content/soft_launch_content.h"
#include "ui/popups/panel_builder.h"
#include "ui/popups/weapons/weapon_looks.h"
#include "ui/screen/authored_binder.h"
#include "ui/screen/screen.h"
#include "widgets/runtime_popup_backdrop_dismiss.h"
#include "widgets/runtime_responsive_lobby_layout.h"
#include "widgets/runtime_safe_area.h"
#include "world/audio/game_audio.h"

namespace cindervale::ui {
namespace {

constexpr Color BackdropColor{0.035f, 0.025f, 0.055f, 0.68f};
constexpr Color DescriptionTint{0.75f, 0.75f, 0.82f, 1};

}  // namespace

void WeaponDetails::ShowWeaponDetails(const WeaponDefinition& definition, int upgradeLevel) {
  if (Ui().ActivePopup() != PopupId::Weapons) return;
  EnsureWeaponDetailsOverlay();
  // Still empty when the canvas has no "Popup_Weapons" node; the widget handles below are then
  // unset as well.
  if (!_weaponDetailsOverlay) return;

  SetSprite(_weaponDetailsIcon, GetWeaponSprite(definition));
  ShowGradeOrBadge(definition.Grade);
  SetTextKey(_weaponDetailsKind, SoftLaunchContent::KindLocalizationKey(definition.Kind));
  // The key is made from the kind's name alone, so all grades of a kind share one description, and
  // renaming a kind means renaming its key.
  SetTextKey(_weaponDetailsDescription, "Weapon.Description." + NameOf(definition.Kind));
  SetText(_weaponDetailsDamage, DamageText(definition, upgradeLevel));
  SetText(_weaponDetailsInterval, IntervalText(definition, upgradeLevel));

  // The overlay is built once, so children added to the popup later would come after it. Moving it
  // to the end at each showing keeps it last among its siblings.
  _weaponDetailsOverlay->MoveToLast();
  _weaponDetailsOverlay->SetActive(true);
  GameAudio::Play(Sfx::PopupOpen);
  Ui().RefreshEarlyTutorialGuides();
  // Comes after the keys are assigned, so that the refresh sees this weapon's keys and not those
  // of the one shown before.
  Ui().RefreshLocalizations();
}

// Returns silently when nothing is open. The catalogue relies on this, as it calls here at every
// change of its own visibility.
void WeaponDetails::CloseWeaponDetails() {
  if (!_weaponDetailsOverlay || !_weaponDetailsOverlay->IsActiveSelf()) return;
  _weaponDetailsOverlay->SetActive(false);
  GameAudio::Play(Sfx::PopupClose);
  ClearSelection();
  Ui().RefreshEarlyTutorialGuides();
}

// Badge and letter occupy the same box, so exactly one of them shows: the badge if the skin has
// one for this grade, else the letter. The letter is updated even while hidden.
void WeaponDetails::ShowGradeOrBadge(WeaponGrade grade) {
  const auto badge = GradeBadge(Widgets(), grade);
  _weaponDetailsGradeBadge->SetSprite(badge);
  _weaponDetailsGradeBadge->SetEnabled(badge != nullptr);
  SetActive(_weaponDetailsGrade, badge == nullptr);
  ShowGrade(_weaponDetailsGrade, grade);
}

void WeaponDetails::EnsureWeaponDetailsOverlay() {
  if (_weaponDetailsOverlay) return;
  Node* popupRoot = FindAuthoredPath(Ui().CanvasNode(), "Popup_Weapons");
  if (!popupRoot) return;

  WidgetFactory& w = Widgets();
  // One action serves both the tap on the backdrop and the close button, so both ways out run the
  // same steps.
  const ClickAction close = [this] { CloseWeaponDetails(); };
  Node& overlay = w.Stretch(w.CreateImage("WeaponDetailsOverlay", popupRoot, BackdropColor)).GetNode();
  overlay.Add<RuntimePopupBackdropDismiss>().Initialize(close);
  Node& safeArea = w.Stretch(w.CreateRect("SafeArea", overlay)).GetNode();
  safeArea.Add<RuntimeSafeArea>();
  Node& content = w.CreateRect("WeaponDetailsContent", safeArea).GetNode();
  content.Add<RuntimeResponsiveLobbyLayout>().Configure(false);

  const PanelBuilder page(w, content);
  const PanelBuilder panel = page.Inside(page.DesignerPanel("WeaponDetailsPanel", Box{70, 615, 940, 690}, 0.34));
  BuildHeading(panel);
  BuildDescription(panel);
  _weaponDetailsDamage = CreateWeaponDetailStat(panel, "Attack", "UI.Stat.Attack", DamageIcon(w), 70);
  _weaponDetailsInterval = CreateWeaponDetailStat(panel, "Interval", "UI.Weapon.AttackInterval", IntervalIcon(w), 490);
  panel.OverlayCloseButton("Close", Box{858, -20, 92, 102}, close);

  overlay.SetActive(false);
  // Stored last, so the details count as closed throughout the build, and a later call finds a
  // finished overlay and returns at once.
  _weaponDetailsOverlay = overlay;
}

void WeaponDetails::BuildHeading(const PanelBuilder& panel) {
  constexpr Box GradeBox{70, 52, 84, 78};
  _weaponDetailsGradeBadge = panel.DesignerIcon("GradeBadge", nullptr, GradeBox);
  _weaponDetailsGrade = panel.DesignerText("Grade", "", GradeBox, {54, Cream});
  // Added before the weapon's icon, which makes it the earlier sibling and keeps it behind the
  // picture.
  panel.Glow(Box{110, 0, 720, 290});
  _weaponDetailsIcon = CreateWeaponIcon(panel, nullptr, {290, 46, 360, 172});
  // The icon starts without a picture, and ShowWeaponDetails later sets only its sprite, so the
  // image has to be enabled here.
  _weaponDetailsIcon->SetEnabled(true);
  _weaponDetailsKind = panel.DesignerText("WeaponKind", "", Box{170, 228, 600, 54}, {40, Cream});
  Widgets().ConstrainSingleLine(_weaponDetailsKind, 30);
  panel.DesignerDivider("Divider", Box{62, 286, 816, 22});
}

void WeaponDetails::BuildDescription(const PanelBuilder& panel) {
  Image& ground = Widgets().IgnoreHits(panel.DesignerPanel("DescriptionPanel", Box{62, 328, 816, 124}, 0.6));
  ground.SetColor(DescriptionTint);
  _weaponDetailsDescription = panel.Inside(ground).DesignerText("Description", "", WholeParent, {30, Cream});
  // The insets leave 756 by 88 of the 816 by 124 panel. Longer texts shrink from 30 down to 24 to
  // fit.
  Widgets().Stretch(_weaponDetailsDescription, 30, 18, -30, -18)->SetAutoSize(24, 30);
}

// Builds one column and returns its value label for the caller to keep. The columns at 70 and 490
// are 380 wide, which leaves 40 between them and 70 at either edge of the 940 wide panel.
TextLabel& WeaponDetails::CreateWeaponDetailStat(const PanelBuilder& panel, const std::string& name,
                                                 std::string_view labelKey, const std::shared_ptr<Sprite>& icon,
                                                 double x) {
  SetTextKey(panel.DesignerText(name + "Label", "", Box{x, 480, 380, 40}, {27, Cream}), labelKey);

  const Box box{x, 532, 380, 82};
  const auto backplate = Widgets().DesignerSprite(&DesignerPopupSkinCatalog::CurrencyBackplate);
  // Without the skin's backplate a purple card takes its place; the icon and the value are laid
  // out the same on both.
  const PanelBuilder plate = panel.Inside(backplate ? panel.DesignerIcon(name + "Plate", backplate, box, false)
                                                    : panel.Backing(name + "Plate", "CardPurple", box, Color::White));
  plate.DesignerIcon("Icon", icon, Box{18, 10, 60, 60});
  TextLabel& value = plate.DesignerText("Value", "", Box{84, 8, 272, 66}, {37, Cream});
  Widgets().ConstrainSingleLine(value, 26);
  return value;
}

}  // namespace cindervale::ui
