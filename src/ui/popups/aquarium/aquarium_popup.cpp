/*
 * Lays out the aquarium sheet and keeps its numbers and draw buttons in step with the player's
 * progress. Building stores handles to the texts and buttons that change, and each refresh fills
 * them in before passing on to the tank, which looks after the fish. The draw buttons only ask the
 * game to draw; the new fish comes back through the draw event and the inventory.
 */
#include "ui/popups/aquarium/aquarium_popup.h"

#include "engine/canvas/clip_rect.h"
#include "session/cindervale_game.h"
#include "ui/popups/panel_builder.h"
#include "ui/screen/screen.h"

namespace cindervale::ui {

void AquariumPopup::Build(Image& content) {
  SetPopupBackdropColor(content, {0.2f, 0.18f, 0.13f, 0.58f});
  const PanelBuilder page(Widgets(), content);
  Image& panel = page.Panel("AquariumSheet", "PanelFlatPeach", WholeParent, Color::Hex(0xF7D9A7));
  WidgetFactory::PlaceFromBottom(panel, {10, 0, 1060, 1665});
  Widgets().AddPanelPattern(panel, {0.42f, 0.25f, 0.08f, 0.06f});
  // The order of these captions fixes the array's indices, which `Refresh` fills as power,
  // critical chance and critical value.
  _referenceAquariumStats =
      Widgets().BuildReferenceStats(panel, {"공격력", "크리티컬 확률", "크리티컬 공격력"},
                                    {IconPath("AttackStat"), IconPath("Rebirth"), IconPath("Attack")});

  // From here on, boxes are measured within the sheet and not within the whole popup.
  const PanelBuilder sheet = page.Inside(panel);
  BuildTank(sheet);
  sheet.Line("FishTip", "Tip. 같은 모양의 생선 위에서 손을 놓으면 합쳐집니다", Box{40, 1302, 780, 66},
             {28, Ink, 0, TextAlign::Left}, 22);
  sheet.SkinButton("FishInfo", "ButtonCream", Box{836, 1299, 174, 74}, "정보", {28, Ink},
                   [this] { Ui().ShowToast("생선은 보유만 해도 컬렉션 효과가 누적됩니다.", Cyan); });
  BuildDrawCards(sheet);
  // On the sheet's corner, below the gem balance at the top of the shortest screen.
  WidgetFactory::PlaceFromBottom(Widgets().CreateCloseButton(content), {966, 1612, 96, 96});
}

void AquariumPopup::Subscribe(CindervaleGame& game) {
  // The event may come before or after the refresh that builds the fish, because the tank
  // remembers the id for the length of the pop.
  Listen(game.FishDrawn, [this](int instanceId) { _tank.PlayFishDrawPop(instanceId); });
}

void AquariumPopup::Refresh() {
  const PlayerProgress& progress = Progress();
  const auto count = std::ssize(progress.FishInventory);
  const int capacity = CindervaleGame::FishCapacityLimit();
  SetText(_aquariumCountText, Format("{0}/{1}", count, capacity));
  SetText(_referenceAquariumStats[0], Format("+{0}%", Game().AquariumPower()));
  SetText(_referenceAquariumStats[1], Format("{0}%", Game().AquariumCriticalChancePercent()));
  SetText(_referenceAquariumStats[2], Format("+{0}%", Game().AquariumCriticalValue()));

  const int price = CindervaleGame::FishDrawCost();
  SetText(_freeDraw.cost, Format("{0}/{1}", progress.FishFreeDraws, PlayerProgress::DailyFishFreeDraws));
  SetText(_gemDraw.cost, Format("{0}", price));
  // A full tank bars both ways to draw, even with free draws or gems left. Otherwise the free card
  // needs one draw left today, and the other needs gems for the full price: exactly the price is
  // enough.
  SetPurchaseAvailability(_freeDraw.button, _freeDraw.cost, count < capacity && progress.FishFreeDraws > 0);
  SetPurchaseAvailability(_gemDraw.button, _gemDraw.cost, count < capacity && progress.Gems >= price);

  _tank.Refresh();
}

void AquariumPopup::BuildTank(const PanelBuilder& sheet) {
  WidgetFactory& w = Widgets();
  Image& frame = sheet.Panel("AquariumTankFrame", "PanelPale", Box{26, 152, 1008, 1140}, Color::Hex(0xF8DDAF));
  Image& viewport = w.Stretch(w.CreateImage("AquariumTankViewport", frame, Color::Hex(0x159BD3)), 18, 18, -18, -18);
  // Cuts off whatever reaches past the glass, such as the overhang of the backdrop below.
  viewport.GetNode().Add<ClipRect>();
  w.AddTextLikeOutline(viewport, Ink, 3);

  const PanelBuilder water = sheet.Inside(viewport);
  Image& backdrop = water.Icon("AquariumBackdrop", FeaturePath("AquariumBackdropSquare"), WholeParent);
  // The picture is square and the viewport is taller than wide, so enveloping makes it as wide as
  // the viewport is high and lets the sides spill over, rather than leaving bare strips or
  // stretching it.
  backdrop.GetNode().Add<AspectFitter>().Configure(AspectFit::Envelop, 1);
  // The tank builds no fish until it has this layer, so it must be set before the first refresh
  // that is to show any.
  _tank.SetLayer(w.Stretch(w.CreateRect("FishLayer", viewport)));
  _aquariumCountText =
      water.Text("AquariumCount", "", Anchors{{0.77, 0.91}, {0.96, 0.99}}, {36, Cream, 4, TextAlign::Right});
}

void AquariumPopup::BuildDrawCards(const PanelBuilder& sheet) {
  _freeDraw = BuildFishDrawCard(sheet, "FreeFishDraw", "CardCyan", "무료 생선 뽑기", IconPath("Video"), 118,
                                [this] { Game().DrawFish(true); });
  const PanelBuilder free = sheet.Inside(_freeDraw.button);
  // Anchors below 0 or above 1 reach past the card: this badge starts 0.06 × 370, about 22 units,
  // left of the card's edge.
  free.Icon("Icon", IconPath("Video"), Anchors{{-0.06, 0.8}, {0.16, 1.14}});
  free.Text("FreeMultiplier", "×2", Anchors{{0.76, 0.8}, {1, 1.08}}, {32, Cream, 3});

  _gemDraw = BuildFishDrawCard(sheet, "PremiumFishDraw", "CardPurple", "고급 생선 뽑기", IconPath("Gem"), 570,
                               [this] { Game().DrawFish(false); });
  sheet.Inside(_gemDraw.button)
      .Backing("PremiumHotStrip", "PillFlat", Anchors{{0.06, 0.03}, {0.94, 0.1}}, Color::Hex(0xF04BCB));
}

// Makes one card and returns the two parts that `Refresh` changes: the button and the cost text.
// `x` is the only difference in place, so two cards 370 wide at 118 and 570 stand 82 apart.
AquariumPopup::DrawCard AquariumPopup::BuildFishDrawCard(const PanelBuilder& sheet, std::string_view name,
                                                         std::string_view skin, std::string_view title,
                                                         std::string_view iconPath, double x, ClickAction action) {
  Button& button = sheet.SkinButton(name, skin, Box{x, 1400, 370, 220}, title, {36, Cream, 3}, std::move(action));
  const PanelBuilder card = sheet.Inside(button);
  // The button centres no title of its own here: its label is moved to the upper half to leave the
  // lower half to the cost pill.
  card.Put(*FindLabel(button), Anchors{{0.07, 0.52}, {0.93, 0.86}});

  const PanelBuilder pill =
      card.Inside(card.Panel("CostPill", "PillFlat", Anchors{{0.17, 0.17}, {0.83, 0.48}}, Color::Hex(0x55381E)));
  pill.Icon("Icon", iconPath, Anchors{{0.03, -0.08}, {0.34, 1.08}});
  return {button, pill.Text("CostValue", "0", Anchors{{0.3, 0}, {0.94, 1}}, {34, Cream, 3})};
}

}  // namespace cindervale::ui
