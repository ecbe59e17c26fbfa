/*
 * Checks the shop offers through the popup that the HUD's gem button opens, with a fake store that
 * quotes whatever price a test gives it. The fixture opens the popup before a store is installed,
 * so each test decides when prices arrive by calling OpenStore. A purchase stays pending until the
 * test passes the store's answer on, which lets the waiting state be examined.
 */
#include "ui/popups/purchase_offers.h"

#include "support/both_forms_fixture.h"
#include "support/fake_ports.h"
#include "ui/screen/widget_factory.h"

namespace cindervale::test {
namespace {

using namespace ui;

struct PricedStore final : FakeService, IInAppPurchasePlayer {
  std::string price = "₩2,500";

  bool IsReady() const override { return Ready(); }
  std::string GetLocalizedPrice(LocalProductId) const override { return price; }
  void TryPurchase(LocalProductId, Completion completed) override { Take(std::move(completed)); }
};

class PurchaseOffersTest : public BothFormsTest {
 protected:
  PurchaseOffersTest() {
    Arrange([](PlayerProgress&) {});
    Tap("HudAutoGem");
  }

  // May be called again to change the price. The wait gives the offers time to pick the new one
  // up.
  void OpenStore(std::string price) {
    store.price = std::move(price);
    InAppPurchaseService::Install(&store);
    Play("wait 0.3");
  }

  static TextLabel& SmallPackPrice() { return *NodeAt("GemPackSmall/Buy/Label").Get<TextLabel>(); }

  PricedStore store;
};

TEST_P(PurchaseOffersTest, GemPacksNeedAStoreAndAPrice) {
  EXPECT_FALSE(Shows("다이아 500"));

  // A blank price counts as not yet known: the packs appear but cannot be bought.
  OpenStore(" ");
  EXPECT_TRUE(Shows("다이아 500") && Shows("다이아 1500"));
  EXPECT_EQ(TextAt("GemPackLarge/Buy"), "가격 확인 중…");
  EXPECT_FALSE(IsPressable("GemPackLarge/Buy"));

  OpenStore("₩2,500");
  EXPECT_EQ(TextAt("GemPackLarge/Buy"), "₩2,500");
  EXPECT_TRUE(IsPressable("GemPackLarge/Buy"));
}

TEST_P(PurchaseOffersTest, APurchaseHoldsEveryOfferUntilTheStoreAnswers) {
  OpenStore("₩2,500");
  const int gems = Progress().Gems;
  // The refusal comes first because it must leave both the gems and the buttons as they were for
  // the second, paid round.
  for (const bool paid : {false, true}) {
    Play("tap GemPackLarge/Buy");
    EXPECT_EQ(TextAt("GemPackSmall/Buy"), "구매 중…");
    EXPECT_FALSE(IsPressable("GemPackSmall/Buy") || IsPressable("GemPackLarge/Buy"));

    store.Answer(paid);
    EXPECT_EQ(TextAt("GemPackSmall/Buy"), "₩2,500");
    EXPECT_EQ(Progress().Gems, paid ? gems + 1500 : gems);
  }
}

TEST_P(PurchaseOffersTest, ALongPriceShrinksAndAShortOneGrowsBack) {
  OpenStore("$1");
  const double authoredSize = SmallPackPrice().FontSize();

  OpenStore("IDR 1.299.000.000,00");
  // The widths must match within 1, so the text shrinks just enough to fit and no further.
  EXPECT_NEAR(SmallPackPrice().PreferredSize(store.price).x, SmallPackPrice().GetRect().Size().x, 1);
  OpenStore("$1");
  EXPECT_EQ(SmallPackPrice().FontSize(), authoredSize);
}

TEST_P(PurchaseOffersTest, OnlyAPriceThatTheFontLacksChangesTheFont) {
  const std::shared_ptr<Font> bare = Font::Default()->Clone("Bare");
  bare->SetFallbacks({});
  SmallPackPrice().SetFont(bare);
  const double outline = SmallPackPrice().Look().outlineWidth;

  // U+200E is an invisible direction mark, so it is no reason to change the font.
  OpenStore("\u200E$1.99");
  EXPECT_EQ(SmallPackPrice().GetFont(), bare);

  OpenStore("₹179");
  EXPECT_TRUE(SmallPackPrice().GetFont()->HasCharacter(U'₹'));
  EXPECT_EQ(SmallPackPrice().Look().outlineWidth, outline);
  // The missing sign must not be supplied by adding fallbacks to the font itself, which other
  // labels may share.
  EXPECT_THAT(bare->Fallbacks(), ::testing::IsEmpty());
}

TEST_P(PurchaseOffersTest, RegisteringAgainKeepsTheAuthoredLookAndAnOwnedBannerGoes) {
  auto& offers = dynamic_cast<PurchaseOffers&>(Ui().Offers());
  Button& button = Ui().Widgets().CreateSkinButton("Offer", NodeAt("Popup_Options"), "$1", 30, "ButtonGreen", {});
  const std::size_t others = offers.Registered().size();
  Ui().Offers().RegisterLocalPurchaseOffer(LocalProductId::SeasonVipPass, &button);
  offers.RefreshLocalPurchaseOffers();
  EXPECT_EQ(FindLabel(button)->GetColor(), Muted);

  Ui().Offers().RegisterLocalPurchaseOffer(LocalProductId::GemPackSmall, &button);
  offers.RefreshLocalPurchaseOffers();
  // The second registration of the same button replaces the first, hence one more offer and not
  // two.
  EXPECT_EQ(offers.Registered().size(), others + 1);
  // Had the muted colour been taken for the authored one when registering again, the label would
  // stay muted here.
  EXPECT_EQ(FindLabel(button)->GetColor(), Cream);

  Node& banner = NodeAt("Popup_Options").CreateChild("Banner");
  offers.RegisterLocalPurchaseOffer(LocalProductId::AutoGemNoAdsPack, nullptr, nullptr, &banner, true);
  offers.RefreshLocalPurchaseOffers();
  EXPECT_FALSE(banner.IsActiveSelf());
}

// Runs in the authored form alone.
INSTANTIATE_TEST_SUITE_P(, PurchaseOffersTest, ::testing::Values(ScreenForm::Authored));

}  // namespace
}  // namespace cindervale::test
