/*
 * Checks how the static service ports pass a request to the installed player and bring one answer
 * back. The fake player holds the completion until the test calls Answer, and the listener then
 * writes the result into outcomes. Three small adapters give the ad, privacy and purchase services
 * one shape, so that the typed tests put the same rules to each. The later tests cover diagnostic
 * texts, answers from other threads, product mappings, rounds and purchase reports. Ports keep
 * their state in statics, so the fixture resets them before and after each test.
 */
#include <thread>

#include "ports/monetization_settings.h"
#include "ports/port_statics.h"
#include "support/engine_fixture.h"
#include "support/fake_ports.h"

namespace cindervale::test {
namespace {

using namespace session;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::SizeIs;

class PortsTest : public EngineTest {
 protected:
  PortsTest() {
    ResetPortStatics();
    // The subscription captures this, so Diagnostic must not be raised through it once the fixture
    // is gone.
    PublisherAnalytics::Diagnostic.Subscribe([this](std::string_view kind, std::string_view detail) {
      diagnostics.push_back(std::string(kind) + ": " + std::string(detail));
    });
  }
  ~PortsTest() override { ResetPortStatics(); }

  std::vector<std::string> diagnostics;
  Outcomes outcomes;
};

struct AdPort : RewardedAdService {
  using Player = FakeAdPlayer;
  static bool Request(Completion completed) { return Show(RewardedAdPlacement::AttackBuff, std::move(completed)); }
};

struct PrivacyPort : PrivacyCenterService {
  using Player = FakePrivacyPresenter;
  static bool Request(Completion completed) { return ShowPrivacyChoices(std::move(completed)); }
};

struct PurchasePort : InAppPurchaseService {
  using Player = FakeStore;
  static bool Request(Completion completed) { return TryPurchase(LocalProductId::GemPackSmall, std::move(completed)); }
  static bool IsRequestInFlight() { return IsPurchaseInFlight(); }
};

template <class Port>
class EveryPortTest : public PortsTest {
 protected:
  bool Request() { return Port::Request(outcomes.Listener()); }

  typename Port::Player player;
  typename Port::Player other;
};

using Ports = ::testing::Types<AdPort, PrivacyPort, PurchasePort>;
TYPED_TEST_SUITE(EveryPortTest, Ports);

TYPED_TEST(EveryPortTest, RunsOneRequestAtATimeAndCompletesEachOnce) {
  TypeParam::Install(&this->player);
  EXPECT_TRUE(this->Request());
  // A refused request still hears its answer: false arrives at once while the first one stays
  // pending. The first then takes true, and the second Answer finds nobody waiting.
  EXPECT_FALSE(this->Request());
  EXPECT_THAT(this->outcomes, ElementsAre(false));

  this->player.Answer(true);
  this->player.Answer(false);
  EXPECT_THAT(this->outcomes, ElementsAre(false, true));
  EXPECT_FALSE(TypeParam::IsRequestInFlight());
}

TYPED_TEST(EveryPortTest, FailsAtOnceWithoutAWorkingPlayer) {
  EXPECT_FALSE(this->Request());
  TypeParam::Install(&this->player);
  // The flags pile up. throwsWhenRequested is still set when ready turns false, so two errors for
  // four failures show that no request reaches an unready player. A missing or unready player
  // fails without an error.
  this->player.throwsWhenRequested = true;
  EXPECT_FALSE(this->Request());
  this->player.ready = false;
  EXPECT_FALSE(this->Request());
  this->player.throwsWhenAsked = true;
  EXPECT_FALSE(this->Request());

  EXPECT_THAT(this->outcomes, ElementsAre(false, false, false, false));
  EXPECT_FALSE(TypeParam::IsRequestInFlight());
  EXPECT_THAT(this->log.TakeErrors(), SizeIs(2));
}

TYPED_TEST(EveryPortTest, AReplacedPlayerFailsItsRequestAndIsNotHeardAgain) {
  TypeParam::Install(&this->player);
  this->Request();
  // Neither installing the same player again nor uninstalling one that is not installed disturbs
  // the pending request.
  TypeParam::Install(&this->player);
  TypeParam::Uninstall(&this->other);
  EXPECT_THAT(this->outcomes, IsEmpty());

  // A different player ends the old request with false. The first player's late true must not be
  // taken for the answer to the new request, which is still open.
  TypeParam::Install(&this->other);
  this->Request();
  this->player.Answer(true);
  EXPECT_THAT(this->outcomes, ElementsAre(false));

  // Resetting drops the open request without completing it, so outcomes keeps its single false.
  TypeParam::ResetState();
  this->other.Answer(true);
  EXPECT_THAT(this->outcomes, ElementsAre(false));
}

TYPED_TEST(EveryPortTest, ACallbackMayRequestAgainAndThrow) {
  TypeParam::Install(&this->player);
  // The nested request can succeed only if the port clears its in-flight state before it runs the
  // callback. The exception becomes one logged error and leaves the nested request open for the
  // second Answer.
  TypeParam::Request([this](bool) {
    EXPECT_TRUE(this->Request());
    throw std::runtime_error("callback");
  });
  this->player.Answer(false);
  this->player.Answer(true);

  EXPECT_THAT(this->outcomes, ElementsAre(true));
  EXPECT_THAT(this->log.TakeErrors(), SizeIs(1));
}

TEST_F(PortsTest, AnAdLeavesATrailOfDiagnostics) {
  FakeAdPlayer player;
  AdPort::Request({});
  AdPort::Install(&player);
  AdPort::Request({});
  AdPort::Request({});
  player.Answer(true);

  EXPECT_THAT(diagnostics, ElementsAre("reward_service_requested: AttackBuff", "reward_service_no_player: ",
                                       "reward_service_requested: AttackBuff", "reward_service_requested: AttackBuff",
                                       "reward_service_rejected: request_in_flight",
                                       "reward_service_settled: placement=AttackBuff; granted=True"));
}

TEST_F(PortsTest, APrivacyAnswerFromAnotherThreadArrivesOnTheMainOne) {
  FakePrivacyPresenter presenter;
  PrivacyPort::Install(&presenter);
  PrivacyPort::Request(outcomes.Listener());

  std::thread([&] { presenter.Answer(true); }).join();
  // Nothing is heard until Step, and the answer that was given first, true, wins.
  presenter.Answer(false);
  EXPECT_THAT(outcomes, IsEmpty());
  Step();
  EXPECT_THAT(outcomes, ElementsAre(true));
}

TEST_F(PortsTest, TheFirstMappingOfAProductOrAStoreIdWins) {
  // The first entry has a blank Android id and does not count, so the second supplies the id,
  // trimmed to small. The third repeats the product and the fourth repeats the store id, which
  // leaves one mapping and none for GemPackLarge.
  WriteAsset("MonetizationSettings.json", R"({"inAppProducts": [
    {"productId": "GemPackSmall", "androidStoreId": " ", "iosStoreId": "ios.small"},
    {"productId": "GemPackSmall", "androidStoreId": " small "},
    {"productId": "GemPackSmall", "androidStoreId": "again"},
    {"productId": "GemPackLarge", "androidStoreId": "small"}]})");
  const auto settings = MonetizationSettings::Load();

  EXPECT_THAT(settings->GetValidInAppProductMappings(), SizeIs(1));
  EXPECT_EQ(settings->TryGetInAppProduct(LocalProductId::GemPackSmall)->GetStoreProductId(MobileStorePlatform::Android),
            "small");
  EXPECT_FALSE(settings->TryGetInAppProduct(LocalProductId::GemPackLarge));
  EXPECT_THAT(settings->GetValidInAppProductMappings(MobileStorePlatform::Unsupported), IsEmpty());
}

TEST_F(PortsTest, ARoundThatIsBegunOverEndsAsQuit) {
  // A throwing subscriber must not stop the round or keep the fixture's own subscriber from its
  // texts.
  PublisherAnalytics::Diagnostic.Subscribe([](auto, auto) { throw std::runtime_error("full disk"); });
  PublisherAnalytics::EndRound("win");
  PublisherAnalytics::BeginRound(3, 4);
  PublisherAnalytics::BeginRound(3, 5);

  EXPECT_THAT(diagnostics,
              ElementsAre("game_round_started: stage=3; round=4", "game_round_ended: stage=3; round=4; result=quit",
                          "game_round_started: stage=3; round=5"));
}

TEST_F(PortsTest, OnlyAValidPurchaseReachesTheReporterAndAThrowAsksForARetry) {
  FakePurchaseReporter reporter, other;
  PublisherAnalytics::InstallPurchaseReporter(&reporter);
  PublisherAnalytics::UninstallPurchaseReporter(&other);
  const PublisherPurchaseRecord valid{"t1", "mine_daily_pass", "", "KRW", 5900};

  // WONS has four letters where a currency code has three, so the record is turned down before the
  // reporter sees it.
  EXPECT_FALSE(PublisherAnalytics::TrySubmitPurchase({"t0", "mine_daily_pass", "", "WONS", 5900}));
  EXPECT_TRUE(PublisherAnalytics::TrySubmitPurchase(valid));
  reporter.throwsWhenAsked = true;
  EXPECT_FALSE(PublisherAnalytics::TrySubmitPurchase(valid));

  EXPECT_THAT(reporter.reported, ElementsAre("t1"));
  EXPECT_THAT(diagnostics, ElementsAre("iap_event_retry: runtime_error"));
}

}  // namespace
}  // namespace cindervale::test
