/*
 * Works through the options popup: sound switches, language, save and load, links, ad consent and
 * Google Play Games. The fixture's constructor starts the game and opens the popup, so each test
 * begins in front of it. Outside services are replaced by fakes that stay pending until they are
 * told the outcome, and `Step` or a short wait then lets the popup take up the new state. `Press`
 * limits a tap to this popup's own buttons.
 */
#include <map>

#include "engine/core/application.h"
#include "ports/product_settings.h"
#include "session/play_games/google_play_service.h"
#include "support/both_forms_fixture.h"
#include "support/fake_ports.h"
#include "support/faulty_file_system.h"

namespace cindervale::test {
namespace {

using namespace ui;

/// Everything stays pending until the test gives it a result.
struct WaitingBridge final : IPlayServicesBridge {
  // `std::less<>` lets `Poll` search with a `string_view` without building a string first.
  std::map<std::string, std::string, std::less<>> results;

  void Call(std::string_view, std::span<const Argument>) override {}
  std::optional<std::string> Poll(std::string_view method, std::int32_t) override {
    // A result stays in the map once set, so later polls for the same method get it again.
    const auto result = results.find(method);
    return result == results.end() ? "pending" : result->second;
  }
};

class OptionsPopupTest : public BothFormsTest {
 protected:
  // Changes a test body makes to the launch options come too late for this start.
  OptionsPopupTest() {
    Start();
    Tap("Option");
  }

  void Press(std::string_view button) { Tap(Format("Popup_Options/{0}", button)); }

  FakePrivacyPresenter privacy;
};

TEST_P(OptionsPopupTest, TheSwitchesWorkApartAndDefaultsRestoresBoth) {
  // Both labels are read as one string, so each check also shows that the other switch did not
  // move.
  const auto switches = [] { return TextAt("Popup_Options/Bgm") + " " + TextAt("Popup_Options/Sfx"); };
  Press("Bgm");
  EXPECT_EQ(switches(), "OFF ON");
  EXPECT_FALSE(Progress().BgmEnabled);
  if (IsAuthored()) {
    EXPECT_TRUE(NodeAt("Bgm/Off").IsActiveSelf() && !NodeAt("Bgm/On").IsActiveSelf());
  }
  Press("Sfx");
  EXPECT_EQ(switches(), "OFF OFF");
  Press("Restore");
  EXPECT_EQ(switches(), "ON ON");
}

// The popup stays open throughout: its labels have to change in place, to English and back to
// Korean.
TEST_P(OptionsPopupTest, TheLanguageChangesUnderTheOpenPopupAndBack) {
  ExpectReadable("Popup_Options");
  Press("Language");
  EXPECT_EQ(TextAt("Popup_Options/Language"), "Language: English");
  EXPECT_EQ(TextAt("Popup_Options/PlayGames"), "Google Play Games (Android only)");
  EXPECT_FALSE(IsPressable("Popup_Options/PlayGames"));
  ExpectReadable("Popup_Options");

  Press("Language");
  EXPECT_EQ(TextAt("Popup_Options/Language"), "언어: 한국어");
  EXPECT_EQ(TextAt("Popup_Options/PrivacyPolicy"), "개인정보처리방침");
}

TEST_P(OptionsPopupTest, LoadClosesThePopupOnlyIfItWorked) {
  // 77 gems go to disk and 5 stay in memory, so the number tells which record is in use after each
  // load.
  Progress().Gems = 77;
  Press("Save");
  Progress().Gems = 5;
  {
    // The read fault is limited to this block. The same button works on the same save right after
    // it, and only then does the popup close.
    FaultyFileSystem disk;
    disk.Fail(FileOperation::Read, "user-data");
    Press("Load");
    log.TakeErrors();
  }
  EXPECT_EQ(Ui().ActivePopup(), PopupId::Options);
  EXPECT_EQ(Progress().Gems, 5);

  Press("Load");
  EXPECT_EQ(Ui().ActivePopup(), PopupId::None);
  EXPECT_EQ(Progress().Gems, 77);
}

TEST_P(OptionsPopupTest, TheAddressesComeFromTheSettings) {
  std::string opened;
  // Records the address instead of handing it to a browser.
  Application::Current().openUrl = [&](std::string_view url) { opened = url; };
  Press("PrivacyPolicy");
  EXPECT_EQ(opened, ProductSettings::Current().PrivacyPolicyUrl);

  Press("WriteUs");
  EXPECT_TRUE(Shows("문의: help@cindervale.example"));
}

TEST_P(OptionsPopupTest, PrivacyChoicesFollowThePortFrameByFrame) {
  PrivacyCenterService::Install(&privacy);
  privacy.ready = false;
  // One frame is enough for the popup to notice that the port has changed.
  simulation->Step();
  EXPECT_FALSE(IsPressable("PrivacyChoices"));

  privacy.ready = true;
  simulation->Step();
  Press("PrivacyChoices");
  EXPECT_EQ(privacy.requests, 1);
  EXPECT_FALSE(IsPressable("PrivacyChoices"));

  // The button is blocked while the request is open. A refusal must bring a message and free the
  // button again.
  privacy.Answer(false);
  Play("wait 0.3");
  EXPECT_TRUE(Shows("지금은 광고 동의 설정을 열 수 없습니다"));
  EXPECT_TRUE(IsPressable("PrivacyChoices"));
}

TEST_P(OptionsPopupTest, ThePlayGamesButtonSignsInAndThenOpensAchievements) {
  const auto bridge = std::make_shared<WaitingBridge>();
  // The lambda shares ownership with `bridge`, so the service polls the very object whose results
  // are set below.
  GooglePlayService::BridgeFactory = [shared = std::shared_ptr<IPlayServicesBridge>(bridge)] { return shared; };
  simulation->Step();
  Press("PlayGames");
  EXPECT_EQ(TextAt("PlayGames"), "Google Play Games 연결 중…");
  EXPECT_FALSE(IsPressable("PlayGames"));

  // Until now sign-in was polled as pending; the half second gives the service time to poll again.
  bridge->results["authenticationResult"] = "connected";
  Play("wait 0.5");
  EXPECT_EQ(TextAt("PlayGames"), "Google Play Games 업적");

  // Set before the press, so the failure is there as soon as the achievements are asked for. The
  // press after it is answered with the message that another request is in progress.
  bridge->results["gamesUiResult"] = "failed";
  Press("PlayGames");
  EXPECT_TRUE(Shows("업적을 열지 못했습니다"));
  Press("PlayGames");
  EXPECT_TRUE(Shows("다른 요청을 처리하고 있습니다"));

  PrivacyCenterService::Install(&privacy);
  // The consent request is left unanswered on purpose: while it is open, the Play Games button is
  // blocked too.
  PrivacyCenterService::ShowPrivacyChoices({});
  simulation->Step();
  EXPECT_FALSE(IsPressable("PlayGames"));
}

IN_BOTH_FORMS(OptionsPopupTest);

}  // namespace
}  // namespace cindervale::test
