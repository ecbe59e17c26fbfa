/*
 * Lays out the season popup and keeps its gems, level, experience and end date up to date. Build
 * makes the widgets and stores handles to those that change, starting them empty; Refresh then
 * fills them from the session and the player's progress. The reward rail and the mission list are
 * features of their own that share the page: Build and Refresh pass the call on to them, and they
 * create their cards on their first Refresh. The VIP pass goes through the purchase offers instead
 * of the session.
 */
#include "ui/popups/season/season_popup.h"

#include "content/shared/player_progress.h"
#include "content/soft_launch_content.h"
#include "session/cindervale_game.h"
#include "session/record/season.h"
#include "ui/popups/panel_builder.h"
#include "ui/screen/screen.h"

namespace cindervale::ui {
namespace {

constexpr int StripeCount = 9;
// Repeated along the awning, so neighbouring stripes end at different heights: stripes 0, 3 and 6
// are 158 high.
constexpr double StripeHeights[] = {158, 134, 148};

void BuildAwning(const PanelBuilder& page) {
  page.Plain("SeasonSafeTop", Box{0, 0, 1080, 102}, Color::Hex(0x661571)).SetHitTarget(false);
  const PanelBuilder awning = page.Inside(page.Plain("SeasonAwning", Box{10, 101, 1060, 153}, Color::Hex(0xB89DC0)));
  for (int i = 0; i < StripeCount; ++i) {
    // Each stripe is 120 wide but the next starts after 117.5, so they overlap by 2.5 and leave no
    // gap. The ninth starts at 940 and ends at 1060, the awning's width.
    const Box box{i * 117.5, 0, 120, StripeHeights[i % std::size(StripeHeights)]};
    awning.Plain(Format("SeasonAwningStripe_{0}", i), box, Color::Hex(i % 2 == 0 ? 0xD443E6 : 0xF4F4F4))
        .SetHitTarget(false);
  }
  // The shade ends at 145, where the lip begins, and the lip ends at 153, the awning's height.
  awning.Plain("SeasonAwningShade", Box{0, 132, 1060, 13}, Color::Hex(0x921FA2)).SetHitTarget(false);
  awning.Plain("SeasonAwningLip", Box{0, 145, 1060, 8}, Color::Hex(0x50261A)).SetHitTarget(false);
}

}  // namespace

void SeasonPopup::Build(Image& content) {
  SetPopupBackdropColor(content, Color::Hex(0xD8B9E2));
  Widgets().AddPanelPattern(content, {0.55f, 0.25f, 0.64f, 0.11f});

  const PanelBuilder page(Widgets(), content);
  BuildAwning(page);
  BuildHeader(page);
  _rail.Build(page);
  BuildLevelBar(page);
  BuildVipOffer(page);
  _missions.Build(page);
  page.CloseButton(Box{934, 137, 102, 102});
}

void SeasonPopup::Refresh() {
  SetText(_seasonLevelText, Format("Lv.{0}", Game().SeasonLevel()));
  SetRoundedProgress(_seasonXpFill, Game().SeasonLevelProgress());
  // The remainder is the experience gained within the current level: if a level took 100, a total
  // of 250 would read 50/100.
  SetText(_seasonXpText, Format("{0}/{1}", Progress().SeasonXp % SeasonXpPerLevel, SeasonXpPerLevel));
  SetText(_seasonGemText, SoftLaunchContent::FormatNumber(Progress().Gems));
  SetText(_seasonEndText, Format("Next Season : {0:yyyy-MM-dd}", CindervaleGame::CurrentSeasonEndUtc()));
  _rail.Refresh();
  _missions.Refresh();
}

void SeasonPopup::BuildHeader(const PanelBuilder& page) {
  const PanelBuilder purse = page.Inside(page.Panel("SeasonCurrency", "PillCream", Box{443, 116, 194, 74}));
  purse.Icon("Icon", IconPath("Gem"), Anchors{{0.04, 0.04}, {0.34, 0.96}});
  _seasonGemText =
      purse.Line("SeasonGemValue", "", Anchors{{0.34, 0.04}, {0.9, 0.96}}, {34, Ink, 0, TextAlign::Right}, 22);
  page.Backing("SeasonTitlePlaque", "PillCream", Box{340, 204, 400, 82}, Color::Hex(0x921FA2));
  page.Text("SeasonTitle", "시즌 패스", Box{320, 212, 440, 64}, {46, Cream, 5});
  _seasonEndText = page.Text("SeasonEnd", "", Box{230, 286, 620, 44}, {30, Ink});
}

void SeasonPopup::BuildLevelBar(const PanelBuilder& page) {
  WidgetFactory& w = Widgets();
  Image& track = page.Panel("SeasonXpTrack", "ProgressTrack", Box{31, 334, 1018, 45}, Color::Hex(0x6D3274));
  _seasonXpFill = w.CreateRoundedProgressFill("SeasonXpFill", track, Color::Hex(0xDC8ADC), 10, 9, -10, -9);
  _seasonXpText = w.Stretch(w.CreateText("SeasonXpText", track, "", 31, Cream, TextAlign::Right), 20, 0, -18, 0);
  w.AddTextOutline(_seasonXpText, Ink, 3);

  page.Icon("Icon", FeatureIconPath("Season"), Box{27, 319, 66, 66});
  // Wide enough for the level of the largest experience a save can hold, which shrinks to fit before it is cut.
  _seasonLevelText = page.Line("SeasonLevel", "", Box{98, 330, 320, 52}, {31, Cream, 3, TextAlign::Left}, 20);
}

void SeasonPopup::BuildVipOffer(const PanelBuilder& page) {
  constexpr LocalProductId Product = LocalProductId::SeasonVipPass;
  Button& pass = page.SkinButton("VipPass", "ButtonYellow", Box{28, 955, 240, 91}, "VIP Pass", {32, Cream, 3},
                                 [this] { _offers.RequestLocalPurchase(Product); });
  // The offers get the button along with its product, and the same product is what a click
  // requests.
  _offers.RegisterLocalPurchaseOffer(Product, &pass);
  // Centred on the button, as both have their middle at 148 across, and starting 43 above its top
  // edge.
  page.Icon("Icon", StarPath, Box{115, 912, 66, 66});
}

}  // namespace cindervale::ui
