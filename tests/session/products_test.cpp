/*
 * Buys products through a fake store and checks that a purchase is granted and saved before it is
 * confirmed to the store. A purchase takes two steps: the game accepts the request, then the
 * store's answer completes it and the listener hears the result. Failures are forced by a broken
 * disk, a store that is not ready or one that is uninstalled. Purchase reports go through a saved
 * queue of their own.
 */
#include <limits>

#include "support/session_fixture.h"

namespace cindervale::test {
namespace {

using namespace session;
using ::testing::Each;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::SizeIs;

class ProductsTest : public SessionTest {
 protected:
  void SetUp() override {
    SellPaidFeatures();
    Arrange([](PlayerProgress& progress) { progress.Gems = 0; });
  }

  void Buy(LocalProductId product) {
    // A failed assertion leaves only this helper, not the test that called it.
    ASSERT_TRUE(game->PurchaseLocalProduct(product, outcomes.Listener()));
    store.Answer(true);
  }

  Outcomes outcomes;
};

TEST_F(ProductsTest, EveryProductIsGrantedSavedAndThenConfirmed) {
  Progress().AttackBuffUntilUtc = (clock.UtcNow() + Duration::FromMinutes(5)).ToString();
  for (const auto& product : game->LocalProducts()) Buy(product.Product);

  const PlayerProgress saved = Saved();
  EXPECT_EQ(saved.Gems, 4000);
  EXPECT_EQ(saved.MineTickets, 6);
  EXPECT_TRUE(saved.AutoUpgradeEnabled && saved.AdsRemoved && saved.PermanentBuffsUnlocked && saved.SeasonVipPurchased);
  EXPECT_EQ(saved.AttackBuffUntilUtc, "");
  EXPECT_THAT(saved.PurchasedProductIds, SizeIs(5));
  // All seven purchases are confirmed, but only five ids are kept; the first five products then
  // refuse a second purchase.
  EXPECT_THAT(store.confirmed, SizeIs(7));
  EXPECT_THAT(outcomes, Each(true));
  EXPECT_EQ(TakeToasts().back(), "다이아 1500 구매 완료 · 다이아 +1500");

  for (const auto& product : game->LocalProducts().first(5)) EXPECT_FALSE(game->TryPurchase(product.StableId));
  Progress().Gems = std::numeric_limits<int>::max() - 1;
  Buy(LocalProductId::GemPackSmall);
  EXPECT_EQ(Saved().Gems, std::numeric_limits<int>::max());

  clock.Advance(Duration::FromDays(400));
  // The season pass can be bought again once its season is over, and is then tied to the current
  // one.
  Buy(LocalProductId::SeasonVipPass);
  EXPECT_EQ(Saved().SeasonVipSeasonId, game->CurrentSeasonId());
}

TEST_F(ProductsTest, APurchaseThatCannotBeSavedIsNotConfirmed) {
  BreakDisk();
  Buy(LocalProductId::GemPackLarge);
  HealDisk();

  EXPECT_EQ(Progress().Gems, 0);
  // Confirming before the save would close a purchase the player never received.
  EXPECT_THAT(store.confirmed, IsEmpty());
  EXPECT_THAT(outcomes, ElementsAre(false));
  EXPECT_THAT(TakeToasts(), ElementsAre("구매 정보를 저장하지 못했습니다"));
}

TEST_F(ProductsTest, EachRefusalSaysWhyAndCompletesOnce) {
  const auto attempt = [&] { return game->TryPurchase("gem_pack_small", outcomes.Listener()); };
  EXPECT_FALSE(game->TryPurchase("catnip", outcomes.Listener()));
  EXPECT_TRUE(attempt());
  EXPECT_FALSE(attempt());
  store.Answer(false);
  store.ready = false;
  EXPECT_FALSE(attempt());
  InAppPurchaseService::Uninstall(&store);
  EXPECT_FALSE(attempt());
  game->ShowCommercePreview("고양이");

  // One outcome for each of the five attempts, the accepted one included, since the store answered
  // it with false. The preview adds a sixth toast but has no listener.
  EXPECT_THAT(outcomes, ElementsAre(false, false, false, false, false));
  EXPECT_THAT(TakeToasts(), ElementsAre("알 수 없는 상품입니다", "다른 구매가 진행 중입니다",
                                        "구매가 완료되지 않았습니다", "스토어 연결을 확인해 주세요",
                                        "스토어가 아직 준비되지 않았습니다", "상점에서 상품을 선택해 주세요"));
}

TEST_F(ProductsTest, APurchaseIsReportedOnceAcrossFailuresAndRestarts) {
  const PublisherPurchaseRecord purchase{"t1", "mine_daily_pass", "", "KRW", 5900};
  EXPECT_FALSE(game->QueueStorePurchaseAnalytics(purchase));
  Buy(LocalProductId::MineTicketPack);
  // Both calls are accepted, although the purchase may be reported only once. Before the product
  // was bought, the same record was refused.
  EXPECT_TRUE(game->QueueStorePurchaseAnalytics(purchase) && game->QueueStorePurchaseAnalytics(purchase));

  FakePurchaseReporter reporter;
  PublisherAnalytics::InstallPurchaseReporter(&reporter);
  reporter.ready = false;
  game->FlushPurchaseAnalytics();
  reporter.ready = true;
  // The submitted mark cannot be saved now, so the record must stay open for the next flush.
  BreakDisk();
  game->FlushPurchaseAnalytics();
  HealDisk();
  EXPECT_FALSE(Progress().PurchaseAnalytics.at(0).Submitted);
  game->FlushPurchaseAnalytics();

  Start();
  PublisherAnalytics::InstallPurchaseReporter(&reporter);
  // The mark was saved before the restart, so this flush has nothing to send.
  game->FlushPurchaseAnalytics();
  EXPECT_THAT(reporter.reported, ElementsAre("t1"));
}

}  // namespace
}  // namespace cindervale::test
