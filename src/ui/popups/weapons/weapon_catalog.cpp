/*
 * Shows every weapon definition as a card in an overlay that can be switched on and off. The
 * overlay comes either from Bind, which takes over an existing node tree and clones its template
 * card, or from BuildWeaponCatalog, which creates it in code. Both fill the grid through
 * RebuildWeaponCatalogContent and leave the overlay hidden. From then on SetWeaponCatalogVisible
 * opens and closes it, and a tap on a card hands its definition to the shared details view.
 */
#include "ui/popups/weapons/weapon_catalog.h"

#include <algorithm>

#include "content/soft_launch_content.h"
#include "engine/core/format.h"
#include "ui/popups/panel_builder.h"
#include "ui/popups/weapons/weapon_looks.h"
#include "ui/screen/screen.h"
#include "world/audio/game_audio.h"

namespace cindervale::ui {
namespace {

constexpr Color OverlayColor{0.035f, 0.025f, 0.055f, 0.94f};
// Share of the grade's colour in a built card. A channel of 0.5 in that colour becomes 1 - 0.18 *
// 0.5 = 0.91, so the panel stays light.
constexpr double CardTintAmount = 0.18;
constexpr Vec2 CatalogCell{230, 260};
constexpr Vec2 CatalogSpacing{24, 18};
constexpr int CatalogColumns = 4;
constexpr double CatalogGridTop = 280;
/// Past this many rows the grid scrolls: the frame must end above the foot of the shortest screen.
constexpr int CatalogRowsShown = 5;

// Rounds up to whole rows and adds the gaps between them. Nine cards need (9 + 3) / 4 = 3 rows, so
// 3 * 260 + 2 * 18 = 816. No cards still give one row of 260, and above 20 cards the height stays
// at five rows, 1372.
double CatalogGridHeight(int cards) {
  const int rows = std::clamp((cards + CatalogColumns - 1) / CatalogColumns, 1, CatalogRowsShown);
  return rows * CatalogCell.y + (rows - 1) * CatalogSpacing.y;
}

std::string CardName(const WeaponDefinition& definition) { return Format("Catalog_{0}", definition.Id); }

}  // namespace

void WeaponCatalog::Bind(const AuthoredBinder& overlay) {
  _weaponCatalogOverlay = overlay.Root();
  RebuildWeaponCatalogContent(overlay.Below("WeaponCatalogContent"), overlay.AtDescendant("CatalogCardTemplate"));
  overlay.ClickBelow("CatalogClose", HideAction());
  SetWeaponCatalogVisible(false);
}

void WeaponCatalog::BuildWeaponCatalog(const PanelBuilder& page) {
  _weaponCatalogOverlay = page.Overlay("WeaponCatalogOverlay", OverlayColor).GetNode();
  const PanelBuilder overlay = page.Inside(_weaponCatalogOverlay);
  // The window is as tall as the whole grid, so that no row is cut, and the frame ends just below it.
  const double gridHeight = CatalogGridHeight(static_cast<int>(SoftLaunchContent::Weapons().size()));
  // The frame starts at 34 and the grid at 280, so the frame ends 34 + 50 = 84 below the grid.
  // With five rows the grid ends at 1652 and the frame at 1736.
  overlay.DesignerPanel("WeaponCatalogFrame", Box{22, 34, 1036, CatalogGridTop + gridHeight + 50}, 0.25);
  overlay.DesignerBanner("WeaponCatalogBanner", Box{60, 58, 960, 180}, true);
  overlay.DesignerIcon("WeaponCatalogIcon", WeaponsIcon(Widgets()), Box{84, 88, 108, 108});
  overlay.DesignerText("WeaponCatalogTitle", "무기 도감", Box{240, 91, 600, 96}, {62, Cream});

  ScrollView& scroll =
      overlay.Scroller("WeaponCatalogGrid", Box{44, CatalogGridTop, 992, gridHeight}, ScrollAxis::Vertical);
  scroll.Configure({.ends = ScrollEnds::Clamped});
  scroll.SetContent(&CreateWeaponGrid(Widgets(), "WeaponCatalogContent", scroll, CatalogCell, CatalogSpacing));
  // The empty binder tests false as a template, which selects BuildCard.
  RebuildWeaponCatalogContent(scroll.Content(), {Handle<Node>(), nullptr});

  overlay.OverlayCloseButton("CatalogClose", Box{970, 26, 78, 90}, HideAction());
  // Switched off directly, so that building plays no sound and leaves the details and the tutorial
  // guides alone.
  SetActive(_weaponCatalogOverlay, false);
}

// The details close and the guides refresh even when the visibility stays the same; only a real
// change plays a sound. The node's own flag is compared, so an inactive parent does not count as a
// hidden catalogue.
void WeaponCatalog::SetWeaponCatalogVisible(bool visible) {
  _details.CloseWeaponDetails();
  if (_weaponCatalogOverlay && _weaponCatalogOverlay->IsActiveSelf() != visible) {
    GameAudio::Play(visible ? Sfx::CatalogOpen : Sfx::CatalogClose);
    _weaponCatalogOverlay->SetActive(visible);
  }
  Ui().RefreshEarlyTutorialGuides();
}

void WeaponCatalog::RebuildWeaponCatalogContent(NodeRef grid, const AuthoredBinder& cardTemplate) {
  if (!grid) return;
  const Hydration::RuntimeOwnedScope scope(Widgets().GetHydration());
  Widgets().ClearChildren(grid);
  for (const WeaponDefinition& definition : SoftLaunchContent::Weapons()) {
    Button* card = cardTemplate ? CloneCard(cardTemplate, *grid, definition) : BuildCard(*grid, definition);
    // The definition is captured by value, so the handler does not depend on the loop variable. A
    // catalogue entry belongs to no owned weapon, hence upgrade level 0. A clone without a Button
    // gives null and stays without a tap.
    if (card) card->Clicked.Subscribe([this, definition] { _details.ShowWeaponDetails(definition, 0); });
  }
}

Button* WeaponCatalog::CloneCard(const AuthoredBinder& cardTemplate, Node& grid, const WeaponDefinition& definition) {
  Node& copy = cardTemplate.Root()->Clone(&grid);
  copy.SetName(CardName(definition));

  // Lookups now start at the copy; through `cardTemplate` they would change the template instead.
  const AuthoredBinder card = cardTemplate.For(copy);
  SetSprite(card.Find<Image>("Icon"), GetWeaponSprite(definition));
  SetText(card.Find<TextLabel>("Name"), SoftLaunchContent::KindName(definition.Kind));
  SetText(card.Find<TextLabel>("Grade"), NameOf(definition.Grade));
  ReplaceSprite(card.Get<Image>(), GradeBackground(Widgets(), definition.Grade));
  ReplaceSprite(card.Find<Image>("GradeBadge"), GradeBadge(Widgets(), definition.Grade));
  // Activated only once its contents are set, whatever state the clone starts in.
  copy.SetActive(true);
  return card.Get<Button>();
}

Button* WeaponCatalog::BuildCard(Node& grid, const WeaponDefinition& definition) {
  WidgetFactory& w = Widgets();
  Image& card = w.CreateDesignerPanel(CardName(definition), grid, 0.45);
  card.SetColor(GradeTint(definition.Grade, CardTintAmount));
  const PanelBuilder face(w, card);
  face.Glow(Anchors{{0.04, 0.1}, {0.96, 0.86}});
  face.DesignerText("Grade", NameOf(definition.Grade), Box{22, 16, 40, 36},
                    {27, SoftLaunchContent::GradeColor(definition.Grade), 0, TextAlign::TopLeft});
  w.ConstrainSingleLine(
      face.DesignerText("Name", SoftLaunchContent::KindName(definition.Kind), Box{48, 11, 168, 42}, {26, Cream}), 14);
  face.DesignerIcon("Icon", GetWeaponSprite(definition), Anchors{{0.15, 0.18}, {0.85, 0.78}});
  // The action is left empty because the caller subscribes the tap for cloned and built cards
  // alike.
  return &w.MakeButton(card, {});
}

ClickAction WeaponCatalog::HideAction() {
  return [this] { SetWeaponCatalogVisible(false); };
}

}  // namespace cindervale::ui
