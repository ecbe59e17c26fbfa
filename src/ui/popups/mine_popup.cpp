/*
 * Builds the mine's entry screen and the ticket offer beneath it, then keeps the ticket count and
 * the start button up to date. The rules and the entry go inside the frame, while the offer is a
 * separate card on the page. Starting a run goes through the game, and buying goes through the
 * purchase offers, which are also given the price button.
 */
#include "ui/popups/mine_popup.h"

#include "content/shared/player_progress.h"
#include "session/cindervale_game.h"
#include "ui/popups/panel_builder.h"
#include "ui/screen/screen.h"

namespace cindervale::ui {
namespace {

/// High enough that the offer below the frame ends above the upgrade cards of the shortest screen.
constexpr double FrameTop = 450;
// The frame is 860 tall and ends at 1310, so the offer starts 58 below it, at 1368, and its card
// ends at 1618.
constexpr double OfferTop = FrameTop + 918;
// Shared by the frame and the header band, so that the band covers the pattern without showing an
// edge of its own.
constexpr Color FrameColor = Color::Hex(0xB7D7E9);

}  // namespace

void MinePopup::Build(Image& content) {
  SetPopupBackdropColor(content, {0.23f, 0.2f, 0.15f, 0.62f});
  const PanelBuilder page(Widgets(), content);
  Image& frame = page.Panel("MineFrame", "PanelPale", Box{42, FrameTop, 996, 860}, FrameColor);
  Widgets().AddPanelPattern(frame, {0.18f, 0.38f, 0.52f, 0.09f});
  BuildRules(page.Inside(frame));
  BuildEntry(page.Inside(frame));
  // Takes the page and not the frame, since the offer lies below the frame's lower edge.
  BuildMineOffer(page);
  page.CloseButton(Box{932, FrameTop - 28, 106, 106});
}

void MinePopup::Refresh() {
  const int tickets = Progress().MineTickets;
  // The second number is the fixed daily amount with the pass, whether or not the player has one.
  SetText(_mineTicketText, Format("{0}/{1}", tickets, PlayerProgress::DailyMineTicketsWithPass));
  SetInteractable(_mineStartButton, tickets > 0);
}

void MinePopup::BuildRules(const PanelBuilder& frame) {
  WidgetFactory& w = Widgets();
  frame.Plain("MineHeader", Box{16, 18, 964, 190}, FrameColor);
  Image& strip = frame.Plain("MineDescriptionStrip", Box{7, 205, 982, 122}, Color::Hex(0xC6E1D6));
  w.AddTextLikeOutline(strip, Ink, 4);
  // Starts 150 above the frame and ends 120 below its top, so it just touches the title at 118.
  frame.Icon("Icon", FeatureIconPath("Mine"), Box{363, -150, 270, 270});
  frame.Text("MineTitle", "다이아 광산", Box{248, 118, 500, 72}, {52, Cream, 5});
  w.Stretch(w.CreateText("MineDescription", strip, "제한시간 1분 동안 최대한 많은 다이아를 캐세요!", 34, Ink), 28, 10,
            -28, -10);
  frame.Text("MineTipText", "Tip. 광물에는 데미지가 항상 1입니다", Box{95, 347, 806, 58}, {28, Ink});

  const PanelBuilder reward =
      frame.Inside(frame.Panel("MineReward", "CardCyan", Box{155, 418, 686, 188}, {0.75f, 0.88f, 0.95f, 0.72f}));
  reward.Text("MineRewardTitle", "보상", Anchors{{0, 0.68}, {1, 0.98}}, {28, Ink});
  reward.Icon("Icon", IconPath("Gem"), Anchors{{0.39, 0.18}, {0.61, 0.7}});
  // Stays a question mark: Refresh does not write to it.
  reward.Text("MineRewardText", "?", Anchors{{0.49, 0.14}, {0.65, 0.44}}, {40, Cream, 3});
}

void MinePopup::BuildEntry(const PanelBuilder& frame) {
  _mineStartButton =
      frame.SkinButton("MineStart", "ButtonYellow", Box{303, 655, 390, 128}, "도전하기", {40, Cream, 4}, [this] {
        // If the run does not start, the popup stays open.
        if (Game().RunDiamondMine()) Ui().ClosePopup();
      });
  frame.Icon("Icon", IconPath("Video"), Box{750, 696, 76, 68});
  // Empty until Refresh writes the count.
  _mineTicketText = frame.Text("MineTickets", "", Box{820, 700, 120, 58}, {34, Cream, 3});
  frame.Line("MineTicketLabel", "입장 가능 횟수", Box{734, 652, 210, 38}, {26, Ink}, 20);
}

void MinePopup::BuildMineOffer(const PanelBuilder& page) {
  // One constant for both the request and the registration, so that the button buys the product it
  // is registered for. Being constexpr, it can be used in the lambda without a capture.
  constexpr LocalProductId Product = LocalProductId::MineTicketPack;
  WidgetFactory& w = Widgets();
  // Made before the card and 10 wider on every side, so that it shows as a rim around it.
  page.Backing("MineOfferGlow", "PanelFlatYellow", Box{38, OfferTop - 10, 1004, 270}, {0.52f, 1, 0.98f, 0.28f});
  Image& card = page.Panel("MineOffer", "PanelFlatYellow", Box{48, OfferTop, 984, 250}, Color::Hex(0xF3D784));
  w.AddPanelPattern(card, {0.28f, 0.17f, 0.04f, 0.05f});

  const PanelBuilder offer = page.Inside(card);
  // Anchors count upwards from the card's bottom. A top of 1.16 on a height of 250 lifts the
  // ribbon 40 above the card, which still fits in the gap of 58 under the frame.
  Image& ribbon = offer.Panel("MineOfferRibbon", "RibbonCream", Anchors{{0.25, 0.86}, {0.77, 1.16}});
  w.AddTextOutline(
      w.Stretch(w.CreateText("MineOfferRibbonText", ribbon, "광산 입장 횟수 증가", 30, Cream), 14, 14, -14, -3), Ink,
      3);
  offer.Icon("Icon", FeatureIconPath("Mine"), Anchors{{0.02, 0.12}, {0.22, 0.87}});
  offer.Text("MineBundle", "6  +", Anchors{{0.19, 0.12}, {0.37, 0.8}}, {38, Cream, 4});
  offer.Icon("Icon", IconPath("Gem"), Anchors{{0.34, 0.26}, {0.49, 0.8}});
  offer.Text("MineGemAmount", "500", Anchors{{0.34, 0.12}, {0.49, 0.36}}, {30, Cream, 3});
  offer
      .Text("MineOfferCopy", "일일 광산 티켓\n6회 + 젬 500", Anchors{{0.5, 0.14}, {0.75, 0.82}},
            {29, Ink, 0, TextAlign::Left})
      .SetAutoSize(20, 29);
  Button& price = offer.SkinButton("MinePreviewOffer", "ButtonGreen", Anchors{{0.76, 0.26}, {0.96, 0.75}}, "$5.99",
                                   {33, Cream, 3}, [this] { _offers.RequestLocalPurchase(Product); });
  // Comes last because it hands over the finished button.
  _offers.RegisterLocalPurchaseOffer(Product, &price);
}

}  // namespace cindervale::ui
