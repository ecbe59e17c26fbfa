#pragma once

#include <string>

#include "ui/popups/nickname_editor.h"
#include "ui/popups/ranking_rows.h"
#include "ui/screen/popup.h"

namespace cindervale::ui {

/// The online leaderboard: its top, or the rows around the player. The rows are the leaderboard service's.
class RankingPopup final : public Popup {
 public:
  explicit RankingPopup(IScreen& ui) : Popup(ui, PopupId::Ranking), _editor(ui, [this] { RequestRanking(); }) {}

  void Bind(const AuthoredBinder& content) override;
  void Build(Image& content) override;
  void Refresh() override;
  void OnShown() override;
  bool CloseTopOverlay() override;
  void CloseOverlays() override { _editor.Hide(); }

 private:
  void SetRankingView(bool top);
  Task<> RequestRanking();
  void RefreshTab(const Handle<Button>& tab, bool selected) const;
  /// What stands in for an empty list. Unless the canvas brings its own, it is built on first use.
  void BindStatus(const AuthoredBinder& status);
  void BuildStatus();
  void RefreshRankingStatus(bool hasRows);
  std::string StatusMessage() const;

  Handle<CanvasRect> _rankingList;
  Handle<ScrollView> _rankingScroll;
  AuthoredRankingRows _authoredRows;
  Handle<Button> _rankingTopButton;
  Handle<Button> _rankingAroundButton;
  Handle<Node> _rankingStatusRoot;
  Handle<TextLabel> _rankingStatusText;
  Handle<Button> _rankingRetryButton;
  NicknameEditor _editor;

  bool _showTopRanking = true;
  bool _rankingScrollPositionRequested = false;
  /// Of the latest request; the completions of earlier ones are ignored.
  int _rankingRequestRevision = 0;
};

}  // namespace cindervale::ui
