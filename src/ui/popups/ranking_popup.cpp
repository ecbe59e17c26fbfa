/*
 * Shows the online leaderboard in one of two views, on authored widgets or on ones built in code.
 * Showing the popup, switching tabs, pressing retry and the nickname editor all lead to
 * RequestRanking, which saves, waits for the service and then refreshes. Refresh draws whatever
 * entries the service holds at that moment, so it can also run while a request is pending. The
 * scroll flag carries the wish to reposition the list from a request to the next refresh of
 * authored rows.
 */
#include "ui/popups/ranking_popup.h"

#include <utility>

#include "content/shared/player_progress.h"
#include "ports/online_leaderboard_service.h"
#include "session/cindervale_game.h"
#include "ui/popups/panel_builder.h"
#include "ui/screen/screen.h"
#include "world/audio/game_audio.h"

namespace cindervale::ui {
namespace {

constexpr Color InactiveTabTint = Color::Hex(0xB89D78);

}  // namespace

void RankingPopup::Bind(const AuthoredBinder& content) {
  _rankingList = content.Below<CanvasRect>("RankingList");
  _rankingScroll = content.Below<ScrollView>("RankingScroll");
  // Needs the list and scroll handles found just above.
  _authoredRows.Bind(content.For(_rankingList), _rankingScroll.Get());
  // The canvas may lack this group; the root handle then stays empty and RefreshRankingStatus
  // builds a status of its own.
  BindStatus(content.Optional().AtDescendant("OnlineRankingStatus"));
  _rankingTopButton = content.ClickBelow("Top30", [this] { SetRankingView(true); });
  _rankingAroundButton = content.ClickBelow("Around", [this] { SetRankingView(false); });
  content.ClickBelow("Nickname", [this] { _editor.ShowNicknameEditor(); });
  content.ClickBelow("Close", CloseAction());
  _editor.Bind(content.At("NicknameEditor"));
}

void RankingPopup::Build(Image& content) {
  const PanelBuilder page(Widgets(), content);
  page.Panel("RankingFrame", "PanelFlatGold", Box{30, 245, 1027, 1366});
  // The bed holds the eight rows. The tabs and the name button share the frame's foot: below it they would sit on the
  // upgrade cards, and above it on the stage's name.
  page.Plain("RankingListBed", Box{61, 380, 969, 1092}, Color::Hex(0xE2C17C));
  page.SkinButton("Nickname", "ButtonYellow", Box{762, 1486, 268, 92}, "닉네임 변경", {34, Cream, 4},
                  [this] { _editor.ShowNicknameEditor(); });
  page.Icon("Icon", IconPath("Ranking"), Box{501, 223, 89, 88});
  page.CloseButton(Box{966, 227, 98, 103});

  page.Text("RankHeader", "순위", Box{58, 327, 145, 47}, {28, Ink});
  page.Text("NicknameHeader", "닉네임", Box{228, 327, 380, 47}, {28, Ink, 0, TextAlign::Left});
  page.Text("StageHeader", "최고 스테이지", Box{588, 327, 400, 47}, {28, Ink, 0, TextAlign::Right});
  // Stretched over the whole page, so the rows BuildRankingRows puts in it can use the same
  // coordinates as the boxes above.
  _rankingList = Widgets().Stretch(Widgets().CreateRect("RankingList", content));

  _rankingTopButton = page.SkinButton("Top30", "RankingTabActive", Box{61, 1486, 273, 92}, "TOP 30", {31, Cream, 4},
                                      [this] { SetRankingView(true); });
  _rankingAroundButton = page.SkinButton("Around", "RankingTabInactive", Box{346, 1486, 295, 92}, "내 주변",
                                         {31, Cream, 4}, [this] { SetRankingView(false); });
  _editor.BuildNicknameEditor(content);
}

void RankingPopup::OnShown() {
  _rankingScrollPositionRequested = true;
  RequestRanking();
}

// True means that the close was spent on the nickname editor and the popup itself stays open; the
// next close finds no editor and returns false.
bool RankingPopup::CloseTopOverlay() {
  if (!_editor.IsShown()) return false;
  _editor.Hide();
  ClearSelection();
  return true;
}

void RankingPopup::SetRankingView(bool top) {
  // The sound plays only when the view changes, but the request below is sent either way, so
  // pressing the chosen tab again reloads it.
  if (std::exchange(_showTopRanking, top) != top) world::GameAudio::Play(world::Sfx::UiSelect);
  _rankingScrollPositionRequested = true;
  RequestRanking();
}

Task<> RankingPopup::RequestRanking() {
  if (!Ui().Session()) co_return;
  OnlineLeaderboardService* service = Game().Leaderboard();
  // With no service there is nothing to wait for; the refresh shows the empty list's message
  // without a retry button.
  if (!service) co_return Refresh();

  const Handle<RankingPopup> self = this;
  // Each request takes a new number. If tapping both tabs starts requests 4 and 5, the completion
  // of 4 finds the counter at 5 and stops, so it cannot trigger a refresh for a view already left.
  const int revision = ++_rankingRequestRevision;
  // The server hears only of progress that is safely on disk.
  const bool submit = Game().SaveProgress();
  co_await service->RefreshAsync(!_showTopRanking, Progress().MaxStage, Progress().MaxRound, submit);
  // The popup may be destroyed or closed during the wait. The handle has to be tested first,
  // because the other two conditions read members of this object.
  if (!self || revision != _rankingRequestRevision || !IsOpen()) co_return;

  // Set again because a refresh during the wait may have used up the flag on the old rows.
  _rankingScrollPositionRequested = true;
  Refresh();
}

void RankingPopup::Refresh() {
  // Neither Bind nor Build has supplied a list yet, so there is nothing to draw into.
  if (!_rankingList) return;
  const bool aroundMe = !_showTopRanking;
  const OnlineLeaderboardService* service = Game().Leaderboard();
  const RankingEntries entries = service ? service->Entries(aroundMe) : RankingEntries();
  RefreshRankingStatus(!entries.empty());
  RefreshTab(_rankingTopButton, !aroundMe);
  RefreshTab(_rankingAroundButton, aroundMe);

  // Built rows are made anew on each refresh and have no scroll view, so the scroll flag concerns
  // authored rows alone.
  if (!Ui().UsesAuthoredHierarchy()) return BuildRankingRows(Widgets(), *_rankingList, entries, aroundMe);
  _authoredRows.RefreshAuthoredRankingRows(entries);
  // Taking the flag down here lets one refresh move the list; later ones leave it where the player
  // has scrolled.
  if (std::exchange(_rankingScrollPositionRequested, false)) {
    _authoredRows.PositionAuthoredRankingScroll(entries, aroundMe);
  }
}

void RankingPopup::RefreshTab(const Handle<Button>& tab, bool selected) const {
  if (!tab) return;
  if (Ui().UsesAuthoredHierarchy()) {
    SetActive(FindAuthoredPath(tab, "Selected"), selected);
  } else {
    // The tint alone leaves the bright tab bright when it is the other one, and then neither reads as chosen.
    auto* face = dynamic_cast<Image*>(tab->TargetGraphic());
    SetSprite(face, LoadSprite(SkinPath(selected ? "RankingTabActive" : "RankingTabInactive")));
    SetColor(face, selected ? Color::White : InactiveTabTint);
  }
}

void RankingPopup::BindStatus(const AuthoredBinder& status) {
  _rankingStatusRoot = status.Root();
  _rankingStatusText = status.Find<TextLabel>("Message");
  _rankingRetryButton = status.Click("Retry", [this] { RequestRanking(); });
}

void RankingPopup::BuildStatus() {
  // Never the list itself: BuildRankingRows clears the list's children and would remove the status
  // with them. Without a scroll view it becomes a sibling of the list.
  const NodeRef parent = _rankingScroll ? NodeRef(_rankingScroll->Viewport()) : _rankingList->GetNode().Parent();
  CanvasRect& root = Widgets().Pin(Widgets().CreateRect("OnlineRankingStatus", parent), {0.03, 0.35}, {0.97, 0.8});
  const PanelBuilder status(Widgets(), root);
  _rankingStatusRoot = root.GetNode();
  _rankingStatusText = status.Text("Message", "", Anchors{{0, 0.4}, {1, 1}}, {36, Cream, 5});
  // The size of the popups' other buttons, where the group's lower third made a slab of it.
  _rankingRetryButton = status.SkinButton("Retry", "ButtonCream", Anchors{{0.33, 0.136}, {0.67, 0.264}}, "다시 시도",
                                          {34, Ink}, [this] { RequestRanking(); });
  // The status is created after the editor, so the editor has to be raised again or it would end
  // up underneath.
  _editor.KeepOnTop();
}

void RankingPopup::RefreshRankingStatus(bool hasRows) {
  // Built on first use, and only if Bind found no authored status.
  if (!_rankingStatusRoot) BuildStatus();
  const OnlineLeaderboardService* service = Game().Leaderboard();
  SetActive(_rankingStatusRoot, !hasRows);
  SetText(_rankingStatusText, StatusMessage());
  // Hidden while loading, so a second request cannot be started from here until the first has
  // finished.
  SetActive(_rankingRetryButton, service && !service->IsLoading());
  _editor.RefreshConfirmButton();
}

// The order is the priority: loading hides an error left from an earlier attempt, and an error
// hides the plain message for an empty list.
std::string RankingPopup::StatusMessage() const {
  const OnlineLeaderboardService* service = Game().Leaderboard();
  if (service && service->IsLoading()) return "게스트 로그인 및 랭킹 불러오는 중…";
  if (service && !service->Error().empty()) return service->Error();
  return _showTopRanking ? "아직 등록된 기록이 없습니다" : "등록된 내 기록이 없습니다";
}

}  // namespace cindervale::ui
