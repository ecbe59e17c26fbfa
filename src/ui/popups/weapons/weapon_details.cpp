#include "ui/popups/weapons/weapon_details.h"

#include "content/soft_launch_content.h"
#include "ui/components/runtime_popup_backdrop_dismiss.h"
#include "ui/components/runtime_responsive_lobby_layout.h"
#include "ui/components/runtime_safe_area.h"
#include "ui/components/ui_lan.h"
#include "ui/popups/designer_parts.h"
#include "ui/popups/weapons/weapon_looks.h"
#include "ui/shell/authored_binder.h"
#include "ui/shell/document_fidelity_ui.h"
#include "world/audio/game_audio.h"

namespace cindervale::ui {
namespace {

constexpr Color BackdropColor{0.035f, 0.025f, 0.055f, 0.68f};
constexpr Color GlowColor = Color::Hex(0xFFE3A8, 0.85f);
constexpr Color DescriptionTint{0.75f, 0.75f, 0.82f, 1};

void SetKey(TextLabel& label, std::string_view key) { label.GetNode().GetOrAdd<UiLan>().SetKey(key); }

}  // namespace

void WeaponDetails::ShowWeaponDetails(const WeaponDefinition& definition, int upgradeLevel) {
  if (Ui().ActivePopup() != PopupId::Weapons) return;
  EnsureWeaponDetailsOverlay();
  if (!_weaponDetailsOverlay) return;

  SetSprite(_weaponDetailsIcon, GetWeaponSprite(definition));
  ShowGradeOrBadge(definition.Grade);
  SetKey(*_weaponDetailsKind, SoftLaunchContent::KindLocalizationKey(definition.Kind));
  SetKey(*_weaponDetailsDescription, "Weapon.Description." + NameOf(definition.Kind));
  SetText(_weaponDetailsDamage, DamageText(definition, upgradeLevel));
  SetText(_weaponDetailsInterval, IntervalText(definition, upgradeLevel));

  _weaponDetailsOverlay->MoveToLast();
  _weaponDetailsOverlay->SetActive(true);
  GameAudio::Play(Sfx::PopupOpen);
  Ui().RefreshEarlyTutorialGuides();
  Ui().RefreshLocalizations();
}

void WeaponDetails::CloseWeaponDetails() {
  if (!_weaponDetailsOverlay || !_weaponDetailsOverlay->IsActiveSelf()) return;
  _weaponDetailsOverlay->SetActive(false);
  GameAudio::Play(Sfx::PopupClose);
  ClearSelection();
  Ui().RefreshEarlyTutorialGuides();
}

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
  const ClickAction close = [this] { CloseWeaponDetails(); };
  Node& overlay = w.Stretch(w.CreateImage("WeaponDetailsOverlay", popupRoot, BackdropColor)).GetNode();
  overlay.Add<RuntimePopupBackdropDismiss>().Initialize(close);
  Node& safeArea = w.Stretch(w.CreateRect("SafeArea", overlay)).GetNode();
  safeArea.Add<RuntimeSafeArea>();
  Node& content = w.CreateRect("WeaponDetailsContent", safeArea).GetNode();
  content.Add<RuntimeResponsiveLobbyLayout>().Configure(false);

  Image& panel = w.PlaceFromTop(w.CreateDesignerPanel("WeaponDetailsPanel", content, 0.34), {70, 615, 940, 690});
  BuildHeading(panel);
  BuildDescription(panel);
  _weaponDetailsDamage = CreateWeaponDetailStat(panel, "Attack", "UI.Stat.Attack", DamageIcon(w), 70);
  _weaponDetailsInterval = CreateWeaponDetailStat(panel, "Interval", "UI.Weapon.AttackInterval", IntervalIcon(w), 490);
  w.PlaceFromTop(CreateOverlayCloseButton(w, "Close", panel, close), {858, -20, 92, 102});

  overlay.SetActive(false);
  _weaponDetailsOverlay = overlay;
}

void WeaponDetails::BuildHeading(Image& panel) {
  constexpr Box GradeBox{70, 52, 84, 78};
  WidgetFactory& w = Widgets();
  _weaponDetailsGradeBadge = w.PlaceFromTop(w.CreateDesignerIcon("GradeBadge", panel, nullptr), GradeBox);
  _weaponDetailsGrade = w.PlaceFromTop(w.CreateDesignerText("Grade", panel, "", 54, Cream), GradeBox);
  // The guns' dark outlines and grips would melt into the dark panel.
  Image& glow = w.CreateDesignerIcon("Glow", panel, LoadSprite("Sprites/UI/Kit/Glow"), false);
  w.PlaceFromTop(glow, {110, 0, 720, 290}).SetColor(GlowColor);
  _weaponDetailsIcon = CreateWeaponIcon(w, panel, nullptr, {290, 46, 360, 172});
  _weaponDetailsIcon->SetEnabled(true);
  _weaponDetailsKind = w.PlaceFromTop(w.CreateDesignerText("WeaponKind", panel, "", 40, Cream), {170, 228, 600, 54});
  w.ConstrainSingleLine(_weaponDetailsKind, 30);
  w.PlaceFromTop(w.CreateDesignerDivider("Divider", panel), {62, 286, 816, 22});
}

void WeaponDetails::BuildDescription(Image& panel) {
  WidgetFactory& w = Widgets();
  Image& ground = w.IgnoreHits(w.CreateDesignerPanel("DescriptionPanel", panel, 0.6));
  w.PlaceFromTop(ground, {62, 328, 816, 124}).SetColor(DescriptionTint);
  _weaponDetailsDescription = w.Stretch(w.CreateDesignerText("Description", ground, "", 30, Cream), 30, 18, -30, -18);
  _weaponDetailsDescription->SetAutoSize(24, 30);
}

TextLabel& WeaponDetails::CreateWeaponDetailStat(Image& panel, const std::string& name, std::string_view labelKey,
                                                 const std::shared_ptr<Sprite>& icon, double x) {
  WidgetFactory& w = Widgets();
  SetKey(w.PlaceFromTop(w.CreateDesignerText(name + "Label", panel, "", 27, Cream), {x, 480, 380, 40}), labelKey);

  const auto backplate = w.DesignerSprite(&DesignerPopupSkinCatalog::CurrencyBackplate);
  Image& plate = backplate ? w.CreateDesignerIcon(name + "Plate", panel, backplate, false)
                           : w.IgnoreHits(w.CreateSkinImage(name + "Plate", panel, "CardPurple"));
  w.PlaceFromTop(plate, {x, 532, 380, 82});
  w.PlaceFromTop(w.CreateDesignerIcon("Icon", plate, icon), {18, 10, 60, 60});
  TextLabel& value = w.PlaceFromTop(w.CreateDesignerText("Value", plate, "", 37, Cream), {84, 8, 272, 66});
  w.ConstrainSingleLine(value, 26);
  return value;
}

}  // namespace cindervale::ui
