#include "ui/popups/weapons/weapon_catalog.h"

#include "content/soft_launch_content.h"
#include "engine/canvas/clip_rect.h"
#include "engine/canvas/scroll_view.h"
#include "engine/core/format.h"
#include "ui/popups/designer_parts.h"
#include "ui/popups/weapons/weapon_looks.h"
#include "ui/shell/document_fidelity_ui.h"
#include "world/audio/game_audio.h"

namespace cindervale::ui {
namespace {

constexpr Color OverlayColor{0.035f, 0.025f, 0.055f, 0.94f};
constexpr double CardTintAmount = 0.18;

std::string CardName(const WeaponDefinition& definition) { return Format("Catalog_{0}", definition.Id); }

}  // namespace

void WeaponCatalog::Bind(const AuthoredBinder& overlay) {
  _weaponCatalogOverlay = overlay.Root();
  RebuildWeaponCatalogContent(overlay.Below("WeaponCatalogContent"), overlay.AtDescendant("CatalogCardTemplate"));
  overlay.ClickBelow("CatalogClose", HideAction());
  SetWeaponCatalogVisible(false);
}

void WeaponCatalog::BuildWeaponCatalog(Image& popupContent) {
  WidgetFactory& w = Widgets();
  Image& overlay = w.Stretch(w.CreateImage("WeaponCatalogOverlay", popupContent, OverlayColor));
  _weaponCatalogOverlay = overlay.GetNode();
  w.PlaceFromTop(w.CreateDesignerPanel("WeaponCatalogFrame", overlay, 0.25), {22, 34, 1036, 1810});
  w.PlaceFromTop(w.CreateDesignerBanner("WeaponCatalogBanner", overlay, true), {60, 58, 960, 180});
  w.PlaceFromTop(w.CreateDesignerIcon("WeaponCatalogIcon", overlay, WeaponsIcon(w)), {84, 88, 108, 108});
  w.PlaceFromTop(w.CreateDesignerText("WeaponCatalogTitle", overlay, "무기 도감", 62, Cream), {240, 91, 600, 96});

  RebuildWeaponCatalogContent(BuildScrollingGrid(overlay), {Handle<Node>(), nullptr});
  w.PlaceFromTop(CreateOverlayCloseButton(w, "CatalogClose", overlay, HideAction()), {970, 26, 78, 90});
  SetActive(overlay, false);
}

void WeaponCatalog::SetWeaponCatalogVisible(bool visible) {
  _details.CloseWeaponDetails();
  if (_weaponCatalogOverlay && _weaponCatalogOverlay->IsActiveSelf() != visible) {
    GameAudio::Play(visible ? Sfx::CatalogOpen : Sfx::CatalogClose);
    _weaponCatalogOverlay->SetActive(visible);
  }
  Ui().RefreshEarlyTutorialGuides();
}

CanvasRect& WeaponCatalog::BuildScrollingGrid(Image& overlay) {
  WidgetFactory& w = Widgets();
  Image& viewport = w.PlaceFromTop(w.CreateImage("WeaponCatalogGrid", overlay, Color::Clear), {44, 280, 992, 1300});
  viewport.GetNode().Add<ClipRect>();
  CanvasRect& grid = CreateWeaponGrid(w, "WeaponCatalogContent", viewport, {230, 260}, {24, 18});

  ScrollView& scroll = viewport.GetNode().Add<ScrollView>();
  scroll.Configure({.axis = ScrollAxis::Vertical, .ends = ScrollEnds::Clamped, .inertia = true, .sensitivity = 80});
  scroll.SetContent(&grid);
  return grid;
}

void WeaponCatalog::RebuildWeaponCatalogContent(NodeRef grid, const AuthoredBinder& cardTemplate) {
  if (!grid) return;
  const Hydration::RuntimeOwnedScope scope(Widgets().GetHydration());
  Widgets().ClearChildren(grid);
  for (const WeaponDefinition& definition : SoftLaunchContent::Weapons()) {
    Button* card = cardTemplate ? CloneCard(cardTemplate, *grid, definition) : BuildCard(*grid, definition);
    if (card) card->Clicked.Subscribe([this, definition] { _details.ShowWeaponDetails(definition, 0); });
  }
}

Button* WeaponCatalog::CloneCard(const AuthoredBinder& cardTemplate, Node& grid, const WeaponDefinition& definition) {
  Node& copy = cardTemplate.Root()->Clone(&grid);
  copy.SetName(CardName(definition));

  const AuthoredBinder card = cardTemplate.For(copy);
  SetSprite(card.Find<Image>("Icon"), GetWeaponSprite(definition));
  SetText(card.Find<TextLabel>("Name"), SoftLaunchContent::KindName(definition.Kind));
  SetText(card.Find<TextLabel>("Grade"), NameOf(definition.Grade));
  ReplaceSprite(card.Get<Image>(), GradeBackground(Widgets(), definition.Grade));
  ReplaceSprite(card.Find<Image>("GradeBadge"), GradeBadge(Widgets(), definition.Grade));
  copy.SetActive(true);
  return card.Get<Button>();
}

Button* WeaponCatalog::BuildCard(Node& grid, const WeaponDefinition& definition) {
  WidgetFactory& w = Widgets();
  Image& card = w.CreateDesignerPanel(CardName(definition), grid, 0.45);
  card.SetColor(GradeTint(definition.Grade, CardTintAmount));
  w.PlaceFromTop(w.CreateDesignerText("Grade", card, NameOf(definition.Grade), 27,
                                      SoftLaunchContent::GradeColor(definition.Grade), TextAlign::TopLeft),
                 {14, 9, 40, 36});
  TextLabel& name = w.CreateDesignerText("Name", card, SoftLaunchContent::KindName(definition.Kind), 21, Cream);
  w.ConstrainSingleLine(w.PlaceFromTop(name, {48, 7, 168, 42}), 14);
  w.Pin(w.CreateDesignerIcon("Icon", card, GetWeaponSprite(definition)), {0.15, 0.18}, {0.85, 0.78});
  return &w.MakeButton(card, {});
}

ClickAction WeaponCatalog::HideAction() {
  return [this] { SetWeaponCatalogVisible(false); };
}

}  // namespace cindervale::ui
