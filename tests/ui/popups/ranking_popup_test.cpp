/*
 * Plays the ranking popup with no server, with a fake one and with a real one over HTTPS. The fake
 * records the calls it gets, can hold its answers back and can be told to fail, so loading,
 * failure and emptiness can each be looked at in turn. Tests choose launch options first, then
 * start the game through one of the Start methods, then open the popup and read its rows back
 * through Column and TopRank.
 */
#include <algorithm>
#include <chrono>
#include <thread>

#include "engine/canvas/scroll_view.h"
#include "engine/canvas/text_field.h"
#include "engine/input/input.h"
#include "leaderboard/leaderboard_server.h"
#include "ports/online_leaderboard_service.h"
#include "session/session_features.h"
#include "support/both_forms_fixture.h"
#include "support/fake_leaderboard_backend.h"
#include "support/faulty_file_system.h"
#include "ui/screen/palette.h"
#include "ui/screen/sprite_paths.h"
#include "ui/screen/widget_access.h"

namespace cindervale::test {
namespace {

using namespace ui;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::StartsWith;

class RankingPopupTest : public BothFormsTest {
 protected:
  void StartAtStageNine() {
    Arrange([](PlayerProgress& progress) { progress.Stage = 9; });
  }

  // The factory is set before the leaderboard is initialized so that the initialization finds the
  // fake. The lambda holds its own shared pointer, so the fake lives as long as the factory does.
  void StartWithFakeServer() {
    StartAtStageNine();
    OnlineLeaderboardService::BackendFactory = [server = server] { return server; };
    Game().Features().leaderboard.InitializeLeaderboard();
  }

  // Ranks go up as stages go down: with two players the rows are Cat1 at 99-2 and Cat2 at 98-2. An
  // index outside the list, such as -1, marks no row as the player's.
  void ListPlayers(int count, int playerIndex) {
    server->rows.clear();
    for (int i = 0; i < count; ++i)
      server->rows.push_back({i + 1, Format("Cat{0}", i + 1), 99 - i, 2, i == playerIndex});
  }

  /// Of the rows that are on show, scrolled away or not.
  static std::vector<std::string> Column(std::string_view name) {
    std::vector<std::string> texts;
    for (const Node* row : NodeAt("RankingList").Children()) {
      if (row->IsActiveSelf()) texts.push_back(row->Find(name)->Get<TextLabel>()->Layout().PlainText());
    }
    return texts;
  }

  /// The rank in the first row that is whole on screen.
  static std::string TopRank() {
    // This form shows a handful of rows from the right place on, so its first row is the top one.
    if (!IsAuthored()) return Column("Rank").front();
    // Screen y grows upwards, so a row is whole at the top when its upper edge is not above the
    // viewport's. The half unit absorbs rounding.
    const double edge = NodeAt("RankingScroll").Get<ScrollView>()->Viewport().ScreenRect().max.y + 0.5;
    const auto rows = NodeAt("RankingList").Children();
    const auto top =
        std::ranges::find_if(rows, [&](Node* row) { return NodeRef(row).GetRect().ScreenRect().max.y <= edge; });
    // Needs at least one row at or below the edge.
    return (*top)->Find("Rank")->Get<TextLabel>()->Text();
  }

  void Rename(std::string_view name) {
    Tap("Popup_Ranking/Nickname");
    Play(Format("type {0}", name));
    Tap("NicknameEditor/Confirm");
  }

  static bool IsEditing() { return NodeAt("NicknameEditor").IsActiveInHierarchy(); }

  /// The sync that comes due while the ranking loads waits for it, and neither it nor the next one, which has nothing
  /// to send, hides the load's failure. A sync that fails tells of itself, and once one goes through the load's
  /// failure is back.
  void ExpectSyncsToShowTheirFailuresButNotHideALoads(std::string_view language, std::string_view loadFailure,
                                                      std::string_view syncFailure, std::string_view empty) {
    options.launch.language = language;
    StartWithFakeServer();
    // Held before the popup opens, so that the sign-in is still unanswered when the sync comes
    // due.
    server->Hold();
    Tap("Top_Ranking");
    server->FailNextWith(std::make_exception_ptr(std::runtime_error("timed out")));
    // Each wait of 31 is long enough for one sync to come due.
    Play("wait 31");
    server->Release();
    Play("wait 0.1");
    // The first sign-in is the load's, which failed. The sync that waited for it signs in again
    // and then submits.
    EXPECT_THAT(server->calls, ElementsAre("signin", "signin", "submit 9-1"));
    EXPECT_TRUE(Shows(loadFailure));

    server->calls.clear();
    Play("wait 31");
    EXPECT_THAT(server->calls, IsEmpty());
    EXPECT_TRUE(Shows(loadFailure));

    // A new best stage gives the next sync something to send, and that one is refused.
    Progress().MaxStage = 10;
    server->FailNextWith("ServerMaintenance");
    Play("wait 31");
    EXPECT_THAT(server->calls, ElementsAre(StartsWith("submit 10-")));
    EXPECT_TRUE(Shows(syncFailure));
    EXPECT_FALSE(Shows(loadFailure));

    Play("wait 31");
    // The calls were not cleared, so the second submit is the refused one tried again.
    EXPECT_THAT(server->calls, ElementsAre(StartsWith("submit 10-"), StartsWith("submit 10-")));
    EXPECT_TRUE(Shows(loadFailure));

    Tap("Retry");
    EXPECT_TRUE(Shows(empty));
  }

  std::shared_ptr<FakeLeaderboardBackend> server = std::make_shared<FakeLeaderboardBackend>();
};

TEST_P(RankingPopupTest, TheStatusTellsLoadingFailureAndEmptinessApart) {
  StartWithFakeServer();
  // The failure is set while the answer is held, so the loading text can be seen before the same
  // request fails.
  server->Hold();
  Tap("Top_Ranking");
  EXPECT_TRUE(Shows("게스트 로그인 및 랭킹 불러오는 중…"));
  EXPECT_FALSE(Shows("다시 시도"));

  server->FailNextWith("ServerMaintenance");
  server->Release();
  Play("wait 0.1");
  EXPECT_TRUE(Shows("서버 점검 중입니다"));

  Tap("Retry");
  EXPECT_TRUE(Shows("아직 등록된 기록이 없습니다"));
  // An empty ranking and a ranking without the player have different texts.
  Tap("Around");
  EXPECT_TRUE(Shows("등록된 내 기록이 없습니다"));

  ListPlayers(2, 1);
  Tap("Around");
  // Once there are rows the status has to go, or it would lie over them.
  EXPECT_FALSE(NodeAt("OnlineRankingStatus").IsActiveSelf());
  EXPECT_THAT(Column("Stage"), ElementsAre("Stage 99-2", "Stage 98-2"));
}

TEST_P(RankingPopupTest, AFailedSyncShowsAndAFailedLoadOutlastsTheSyncsInKorean) {
  ExpectSyncsToShowTheirFailuresButNotHideALoads("ko", "서버에 연결하지 못했습니다", "서버 점검 중입니다",
                                                 "아직 등록된 기록이 없습니다");
}

TEST_P(RankingPopupTest, AFailedSyncShowsAndAFailedLoadOutlastsTheSyncsInEnglish) {
  ExpectSyncsToShowTheirFailuresButNotHideALoads("en", "Couldn't reach the server", "The server is under maintenance",
                                                 "No records yet");
}

TEST_P(RankingPopupTest, AroundMeShowsThreeRivalsAboveThePlayer) {
  StartWithFakeServer();
  ListPlayers(40, 10);
  Tap("Top_Ranking");
  EXPECT_EQ(Column("Rank").size(), IsAuthored() ? 30u : 8u);
  EXPECT_EQ(TopRank(), "1");

  Tap("Around");
  // The player at index 10 has rank 11, and three rivals above make rank 8 the top row.
  EXPECT_EQ(TopRank(), "8");
  if (IsAuthored()) {
    EXPECT_EQ(NodeAt("RankRow_11/Nickname").Get<TextLabel>()->GetColor(), Green);
    EXPECT_EQ(NodeAt("RankRow_12/Nickname").Get<TextLabel>()->GetColor(), Cream);
  }

  // Near either end of the list there is no scrolling past it.
  for (const auto& [count, player, top] : {std::tuple{20, 19, "13"}, {20, 1, "1"}, {5, 4, "1"}, {20, -1, "1"}}) {
    ListPlayers(count, player);
    Tap("Around");
    EXPECT_EQ(TopRank(), top) << count << " rows, the player at " << player;
  }
}

TEST_P(RankingPopupTest, TheTabOnShowIsTheOneThatLooksChosen) {
  StartAtStageNine();
  Tap("Top_Ranking");
  // The authored form has a marker node for the chosen tab, while the other form swaps the sprite
  // and tint of the tab itself.
  const auto looksChosen = [](std::string_view tab) {
    if (IsAuthored()) return NodeAt(Format("{0}/Selected", tab)).IsActiveSelf();
    const Image& face = *NodeAt(tab).Get<Image>();
    return face.GetSprite() == LoadSprite(SkinPath("RankingTabActive")) && face.GetColor() == Color::White;
  };
  // Goes both ways, since a tab that is left must also stop looking chosen.
  for (const bool top : {false, true, false}) {
    Tap(top ? "Top30" : "Around");
    SCOPED_TRACE(top ? "the top thirty" : "around the player");
    EXPECT_EQ(looksChosen("Top30"), top);
    EXPECT_EQ(looksChosen("Around"), !top);
  }
}

TEST_P(RankingPopupTest, ProgressThatCouldNotBeSavedIsNotSubmitted) {
  StartWithFakeServer();
  Progress().MaxStage = 50;
  {
    // Only writes of the player's data fail, and only in this block. The ranking still loads, but
    // nothing is submitted, since a stage that is not on disk could be lost again. The errors
    // logged by the failed save are expected and are taken out of the log.
    FaultyFileSystem disk;
    disk.Fail(FileOperation::Write, "user-data");
    Tap("Top_Ranking");
    log.TakeErrors();
  }
  EXPECT_THAT(server->calls, ElementsAre("signin", "ranks top"));

  // With the disk working again, the next load submits the stage that was held back.
  Tap("Top30");
  EXPECT_THAT(server->calls, Contains(StartsWith("submit 50-")));
}

TEST_P(RankingPopupTest, NamesAreShownAsTheyWereTyped) {
  options.launch.language = "en";
  StartWithFakeServer();
  // A name in the game's other language, one that looks like a markup tag and one that looks like
  // a text key: none may be translated or interpreted.
  server->rows = {{1, "무기왕", 5, 1}, {2, "<size=99>a", 4, 1}, {3, "UI.Cancel", 3, 1}};
  Tap("Top_Ranking");
  EXPECT_THAT(Column("Nickname"), ElementsAre("무기왕", "<size=99>a", "UI.Cancel"));

  Tap("Popup_Ranking/Nickname");
  Play("type 닉네임\nwait 0.5");
  EXPECT_EQ(TextAt("NicknameInput/Text"), "닉네임");
}

TEST_P(RankingPopupTest, TheEditorStaysAboveTheStatusAndClosesFirst) {
  options.launch.language = "en";
  // No backend is set up here, which gives a status text that stays on show behind the editor.
  StartAtStageNine();
  Tap("Top_Ranking");
  EXPECT_TRUE(Shows("Please check the server settings"));
  ExpectReadable("Popup_Ranking");

  Tap("Popup_Ranking/Nickname");
  Tap("NicknameEditor/Cancel");
  EXPECT_FALSE(IsEditing());

  Tap("Popup_Ranking/Nickname");
  // Back must close the editor alone and let go of the text field, leaving the popup open.
  Play("back");
  EXPECT_FALSE(IsEditing());
  EXPECT_EQ(Ui().ActivePopup(), PopupId::Ranking);
  EXPECT_EQ(Input::TypingArea(), nullptr);

  Tap("Popup_Ranking/Nickname");
  // Closing the popup with the editor open must not bring the editor back at the next opening.
  Ui().ClosePopup();
  Tap("Top_Ranking");
  EXPECT_FALSE(IsEditing());
}

TEST_P(RankingPopupTest, ARenameIsSentOnceAndARefusalKeepsWhatWasTyped) {
  StartWithFakeServer();
  Tap("Top_Ranking");
  server->calls.clear();
  server->Hold();
  // Twelve letters are typed and ten are sent, which is the field's limit. The second tap on
  // Confirm comes while the first request is held and must not send another.
  Rename("abcdefghijkl");
  Tap("NicknameEditor/Confirm");
  EXPECT_EQ(TextAt("OnlineNicknameError"), "저장 중…");

  server->FailNextWith("NicknameDuplicate");
  server->Release();
  Play("wait 0.1");
  EXPECT_THAT(server->calls, ElementsAre("rename abcdefghij"));
  EXPECT_EQ(TextAt("OnlineNicknameError"), "이미 사용 중인 닉네임입니다");
  EXPECT_EQ(NodeAt("NicknameInput").Get<TextField>()->Text(), "abcdefghij");
  EXPECT_TRUE(IsEditing() && IsPressable("NicknameEditor/Confirm"));
}

TEST_P(RankingPopupTest, AnswersThatComeAfterTheScreenHasGoneAreHarmless) {
  StartWithFakeServer();
  server->Hold();
  Tap("Top_Ranking");
  Rename("Nabi");
  // The step lets the game run on without its screen before the held answers arrive. The rename
  // must still reach the progress, though the popup that asked for it is gone.
  Ui().Destroy();
  simulation->Step();
  server->Release();
  Play("wait 0.2");
  EXPECT_EQ(Progress().Nickname, "Nabi");
}

TEST_P(RankingPopupTest, APlayerRanksAndRenamesOverHttps) {
  fixture::LeaderboardServer https;
  https.AddRival("Mochi", 12, 4);
  https.AddRival("나비", 3, 1);
  // Written before the game starts, so that it connects to this server.
  https.WriteClientConfig(configFolder.Path());
  // Replies take real time, which the game's frames do not.
  const auto awaitNames = [&](const std::string& name) {
    RunUntil([&] {
      // Gives the server real time between two looks at the list.
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
      return ::testing::Value(Column("Nickname"), Contains(name));
    });
  };

  StartAtStageNine();
  Tap("Top_Ranking");
  awaitNames("Mochi");
  // The player's own 9-1 has been submitted and is ranked between the two rivals.
  EXPECT_THAT(Column("Stage"), ElementsAre("Stage 12-4", "Stage 9-1", "Stage 3-1"));

  Rename("호랑이");
  awaitNames("호랑이");
  EXPECT_THAT(Column("Nickname"), ElementsAre("Mochi", "호랑이", "나비"));
  EXPECT_FALSE(IsEditing());
  EXPECT_EQ(Progress().Nickname, "호랑이");
  // The server is a local and would go before the fixture's simulation does, so the game is ended
  // while the server still runs.
  simulation.reset();
}

IN_BOTH_FORMS(RankingPopupTest);

}  // namespace
}  // namespace cindervale::test
