/*
 * Lays out the switch for automatic upgrades with a package offer below it, and keeps the switch's
 * texts in step with the player's progress. Build passes one page builder to BuildFrame and
 * BuildAutomationOffer; BuildFrame fills the two handles that Refresh writes to, so it has to run
 * first. A tap on the switch goes to the session and a tap on the price to the purchase port, and
 * neither handler touches the texts itself.
 */
#include "ui/popups/automation_popup.h"

#include "content/shared/player_progress.h"
#include "session/cindervale_game.h"
#include "ui/popups/panel_builder.h"
#include "ui/screen/screen.h"

namespace cindervale::ui {
namespace {

/// High enough that the offer below the frame ends above the upgrade cards of the shortest screen.
constexpr double FrameTop = 775;

}  // namespace

void AutomationPopup::Build(Image& content) {
  SetPopupBackdropColor(content, {0.2f, 0.18f, 0.14f, 0.63f});
  const PanelBuilder page(Widgets(), content);
  BuildFrame(page);
  BuildAutomationOffer(page);
  page.CloseButton(Box{928, FrameTop - 32, 106, 106});
}

void AutomationPopup::BuildFrame(const PanelBuilder& page) {
  page.Backing("AutomationFrameShadow", "PanelFlatTan", Box{72, FrameTop + 14, 956, 555}, {0.22f, 0.12f, 0.06f, 0.48f});
  Image& panel = page.Panel("AutomationFrame", "PanelFlatPeach", Box{62, FrameTop, 956, 555}, Color::Hex(0xF8D9A4));
  Widgets().AddPanelPattern(panel, {0.4f, 0.22f, 0.06f, 0.05f});
  // This badge and the title plaque below are built but switched off, so their nodes exist by name
  // without being shown.
  SetActive(page.Backing("AutomationHeroBadge", "CardCream", Box{476, FrameTop - 10, 128, 138}, Color::Hex(0xFFE5B7)),
            false);
  page.Icon("Icon", FeatureIconPath("Automation"), Box{475, FrameTop, 130, 120});

  const PanelBuilder frame = page.Inside(panel);
  frame.Backing("AutomationBody", "PanelPale", Box{24, 198, 908, 329}, Color::Hex(0xFFF3D9));
  SetActive(frame.Backing("AutomationTitlePlaque", "PillCream", Box{230, 112, 496, 78}, Color::Hex(0xFFF0CE)), false);
  Widgets().ConstrainSingleLine(
      frame.Text("AutomationTitle", "자동 업그레이드", Box{190, 116, 576, 70}, {42, Cream, 4}), 30);
  frame.Text("AutomationDescription", "자동으로 (공격력/공격속도/돈 획득량)을 강화합니다\nOn / Off 가능",
             Box{105, 214, 746, 100}, {27, Ink});
  _autoUpgradeButton = frame.SkinButton(
      "AutomationAction", "ButtonCream", Box{315, 370, 326, 128}, "", {38, Cream, 4},
      [this] { Game().ToggleAutoUpgrade(); }, Color::Hex(0x7CD0D9));
  _autoUpgradeStatus = frame.Text("AutomationStatus", "", Box{290, 326, 376, 38}, {28, Ink});
}

// Everything here hangs on FrameTop. At 775 the frame ends at 1330, the glow runs from 1335 to
// 1625 and the offer from 1345 to 1615.
void AutomationPopup::BuildAutomationOffer(const PanelBuilder& page) {
  constexpr LocalProductId Product = LocalProductId::AutoUpgradePack;
  page.Backing("AutomationOfferGlow", "PanelFlatYellow", Box{45, FrameTop + 560, 990, 290}, {1, 0.92f, 0.45f, 0.24f});
  const PanelBuilder offer = page.Inside(
      page.Panel("AutomationOffer", "PanelFlatYellow", Box{54, FrameTop + 570, 972, 270}, Color::Hex(0xF7D16D)));

  offer.Icon("Icon", FeatureIconPath("Automation"), Anchors{{0.02, 0.08}, {0.25, 0.93}});
  offer.Text("OfferPlus", "+", Anchors{{0.22, 0.24}, {0.34, 0.82}}, {57, Cream, 4});
  offer.Icon("Icon", IconPath("Gem"), Anchors{{0.31, 0.18}, {0.47, 0.86}});
  offer.Text("AutomationGems", "500", Anchors{{0.31, 0.02}, {0.47, 0.27}}, {26, Cream, 3});
  offer.Text("AutomationOfferTitle", "자동강화 패키지", Anchors{{0.5, 0.5}, {0.78, 0.89}},
             {29, Ink, 0, TextAlign::Left});
  offer.Text("AutomationOfferDescription", "공격력/공격속도/돈 획득량이\n자동으로 업그레이드 됩니다",
             Anchors{{0.5, 0.12}, {0.785, 0.57}}, {22, Ink, 0, TextAlign::Left});
  Button& price = offer.SkinButton("AutomationOfferPrice", "ButtonGreen", Anchors{{0.79, 0.24}, {0.98, 0.72}}, "$7.99",
                                   {31, Cream, 3}, [this] { _offers.RequestLocalPurchase(Product); });
  // Registered under the same product that the click requests; the two have to agree.
  _offers.RegisterLocalPurchaseOffer(Product, &price);
}

// Without progress there is no state to show, so the texts stay as they were.
void AutomationPopup::Refresh() {
  if (!Ui().HasProgress()) return;
  const bool enabled = Progress().AutoUpgradeEnabled;
  SetText(_autoUpgradeStatus, enabled ? "<color=#3FAF45>현재 ON</color>" : "<color=#D18D2E>현재 OFF</color>");
  // The status names the present state and the button names the one a tap leads to: while enabled,
  // they read ON and "switch to OFF".
  SetText(FindLabel(_autoUpgradeButton), enabled ? "OFF 전환" : "ON 전환");
}

}  // namespace cindervale::ui
