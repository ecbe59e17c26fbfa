/*
 * Draws leaderboard entries in two ways: into a fixed set of authored rows that are filled,
 * cleared and scrolled, or into up to eight rows built from scratch. Both mark the player's own
 * row and, in the view around the player, aim to leave three rivals above it. Authored rows must
 * be bound first, then filled, and only then scrolled, since the scroll position is measured from
 * the laid-out rows.
 */
#include "ui/popups/ranking_rows.h"

#include <algorithm>
#include <array>
#include <string>

#include "engine/canvas/canvases.h"
#include "engine/core/format.h"
#include "ui/popups/panel_builder.h"
#include "ui/popups/verbatim_text.h"

namespace cindervale::ui {
namespace {

constexpr int RivalsAbovePlayer = 3;
constexpr int BuiltRowCount = 8;
/// Eight rows and the tabs below them fit above the upgrade cards of the shortest screen.
constexpr double BuiltRowPitch = 136;
constexpr std::array<std::string_view, 3> MedalPaths{"Sprites/UI/Kit/MedalGold", "Sprites/UI/Kit/MedalSilver",
                                                     "Sprites/UI/Kit/MedalBronze"};

/// -1 without one.
int PlayerIndex(RankingEntries entries) {
  const auto player = std::ranges::find_if(entries, &RankingEntry::IsPlayer);
  return player == entries.end() ? -1 : static_cast<int>(player - entries.begin());
}

std::string StageOf(const RankingEntry& entry) { return Format("Stage {0}-{1}", entry.Stage, entry.Round); }

void FillBuiltRow(const PanelBuilder& row, const RankingEntry& entry) {
  const auto cell = [&](std::string_view name, std::string_view text, double left, double right, TextAlign align) {
    return &row.Text(name, text, Anchors{{left, 0}, {right, 1}}, {31, Cream, 4, align});
  };
  cell("Rank", std::to_string(entry.Rank), 0.01, 0.14, TextAlign::Center);
  TextLabel* nickname = cell("Nickname", "", 0.17, 0.59, TextAlign::Left);
  // The label is created empty and made verbatim before the name is set, so a name chosen by a
  // player never enters it as ordinary text.
  MakeVerbatim(nickname);
  nickname->SetText(entry.Nickname);
  cell("Stage", StageOf(entry), 0.58, 0.965, TextAlign::Right);
}

}  // namespace

void AuthoredRankingRows::Row::Show(const RankingEntry& entry) const {
  SetText(rank, std::to_string(entry.Rank));
  if (nickname) nickname->SetText(entry.Nickname);
  SetText(stage, StageOf(entry));
  for (const auto& text : {rank, nickname, stage}) SetColor(text, entry.IsPlayer ? Green : Cream);

  // Guards the array index below: ranks 1 to 3 use elements 0 to 2, while rank 0 or 4 gets no
  // medal and hides the image.
  const bool onPodium = entry.Rank >= 1 && entry.Rank <= std::ssize(MedalPaths);
  if (medal && onPodium) medal->SetSprite(LoadSprite(MedalPaths[entry.Rank - 1]));
  SetActive(medal, onPodium);
  SetActive(highlight, entry.IsPlayer);
  node->SetActive(true);
}

void AuthoredRankingRows::Row::Clear() const {
  node->SetActive(false);
  for (const auto& text : {rank, nickname, stage}) SetText(text, "");
}

void AuthoredRankingRows::Bind(const AuthoredBinder& list, ScrollView* scroll) {
  _rankingList = list.Get<CanvasRect>();
  _rankingScroll = scroll;
  if (!_rankingList) return;

  for (Node* child : list.Root()->Children()) {
    // Children past the limit are left unbound and keep whatever state they were authored with.
    if (std::ssize(_rows) == RankingVisibleRowCount) break;
    const AuthoredBinder parts = list.For(child).Optional();
    const Row row{.node = child,
                  .rank = parts.Find<TextLabel>("Rank"),
                  .nickname = parts.Find<TextLabel>("Nickname"),
                  .stage = parts.Find<TextLabel>("Stage"),
                  .medal = parts.Find<Image>("Medal"),
                  .highlight = parts.Find("Highlight")};
    // A child with none of the three labels is not a row. Skipping it means that a slot's number
    // can differ from the child's index.
    if (!row.rank && !row.nickname && !row.stage) continue;
    MakeVerbatim(row.nickname.Get());
    _rows.push_back(row);
  }
}

// Entry n goes into slot n. Slots without an entry are cleared, so rows of a longer earlier list
// do not linger; entries beyond the last slot are not shown.
void AuthoredRankingRows::RefreshAuthoredRankingRows(RankingEntries entries) const {
  for (std::size_t slot = 0; slot < _rows.size(); ++slot) {
    if (slot < entries.size()) {
      _rows[slot].Show(entries[slot]);
    } else {
      _rows[slot].Clear();
    }
  }
}

void AuthoredRankingRows::PositionAuthoredRankingScroll(RankingEntries entries, bool aroundMe) const {
  // The position is computed from the list's height, which says something about this scroll view
  // only if the list is its content.
  if (!_rankingScroll || !_rankingList || _rankingList != _rankingScroll->Content()) return;

  // Rows may have appeared in this very frame, and the list takes its height from them.
  Canvases::LayOut();
  const int player = aroundMe ? PlayerIndex(entries) : -1;
  // A player at index 10 puts slot 7 at the top, with three rivals above. Index 2 gives -1, which
  // is clamped to 0.
  const int topSlot = std::clamp(player - RivalsAbovePlayer, 0, RankingVisibleRowCount - 1);
  // Stopped before positioning, or leftover momentum would carry the list away from the new place.
  _rankingScroll->StopMovement();
  // 1 is the top of the list. It also serves when the player is first or not among the entries.
  _rankingScroll->SetNormalizedPosition(player >= 1 ? ScrollPositionOfRow(topSlot) : 1);
}

double AuthoredRankingRows::ScrollPositionOfRow(int slot) const {
  // Only the part of the list that exceeds the viewport can scroll. With a list of 2000 and a
  // viewport of 800 that is 1200, so a row 600 below the list's top gives 1 - 600 / 1200 = 0.5.
  // Rows more than 1200 down clamp to 0, the bottom.
  const double scrollable = _rankingList->Size().y - _rankingScroll->Viewport().Size().y;
  const auto* row = slot < std::ssize(_rows) ? _rows[slot].node->Get<CanvasRect>() : nullptr;
  if (scrollable <= 0 || !row) return 1;

  const Node& node = row->GetNode();
  const Vec3 rowTop(0, row->LocalRect().max.y, 0);
  // Takes the row's top edge into the list's space by scale, rotation and position in that order.
  // One step is enough because Bind accepts direct children of the list only.
  const Vec3 inList = node.LocalPosition() + node.LocalRotation() * (node.LocalScale() * rowTop);
  return 1 - Clamp01((_rankingList->LocalRect().max.y - inList.y) / scrollable);
}

void BuildRankingRows(WidgetFactory& widgets, CanvasRect& list, RankingEntries entries, bool aroundMe) {
  widgets.ClearChildren(list);
  const int count = static_cast<int>(entries.size());
  const int wantedStart = aroundMe ? PlayerIndex(entries) - RivalsAbovePlayer : 0;
  // With 30 entries and the player at index 12, the rows start at 9; at index 28 the wanted 25 is
  // cut to 22, so the last eight still fill the panel. A missing player gives -4 and starts at 0.
  // The inner max keeps the upper bound from falling below the lower one when there are fewer than
  // eight entries, which clamp does not allow.
  const int start = std::clamp(wantedStart, 0, std::max(count - BuiltRowCount, 0));

  const PanelBuilder rows(widgets, list);
  for (int i = 0; i < std::min(count - start, BuiltRowCount); ++i) {
    const RankingEntry& entry = entries[start + i];
    const char* stripe = i % 2 == 0 ? "RankingRowGold" : "RankingRowOrange";
    // The name counts from 1 through the whole list, while the stripe follows the place on screen.
    // The eighth row starts at 388 + 136 * 7 = 1340 and ends at 1462, just inside the bed that
    // ends at 1472.
    Image& row = rows.Panel(Format("RankRow_{0}", start + i + 1), entry.IsPlayer ? "RankingRowSelf" : stripe,
                            Box{71, 388 + BuiltRowPitch * i, 946, 122});
    FillBuiltRow(rows.Inside(row), entry);
  }
}

}  // namespace cindervale::ui
