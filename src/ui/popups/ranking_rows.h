#pragma once

#include <span>
#include <vector>

#include "engine/canvas/scroll_view.h"
#include "ports/online_leaderboard_backend.h"
#include "ui/screen/authored_binder.h"

namespace cindervale::ui {

class WidgetFactory;

using RankingEntries = std::span<const RankingEntry>;

/// The rows of an authored ranking, which are only ever rewritten, and the view that scrolls them.
class AuthoredRankingRows {
 public:
  static constexpr int RankingVisibleRowCount = 30;

  /// A child of the list is a row if it has any of the three texts.
  void Bind(const AuthoredBinder& list, ScrollView* scroll);
  void RefreshAuthoredRankingRows(RankingEntries entries) const;
  /// To the top of the list, or so that the player's row has a few rivals above it.
  void PositionAuthoredRankingScroll(RankingEntries entries, bool aroundMe) const;

 private:
  struct Row {
    Handle<Node> node;
    Handle<TextLabel> rank;
    Handle<TextLabel> nickname;
    Handle<TextLabel> stage;
    /// Ornaments that a row may have: behind the first three ranks, and around the player's own.
    Handle<Image> medal;
    Handle<Node> highlight;

    void Show(const RankingEntry& entry) const;
    void Clear() const;
  };

  double ScrollPositionOfRow(int slot) const;

  Handle<CanvasRect> _rankingList;
  Handle<ScrollView> _rankingScroll;
  std::vector<Row> _rows;
};

/// Replaces the list's children by as many rows as the code-built popup has room for.
void BuildRankingRows(WidgetFactory& widgets, CanvasRect& list, RankingEntries entries, bool aroundMe);

}  // namespace cindervale::ui
