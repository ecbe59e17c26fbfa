/*
 * Shows the season's rewards as a strip that scrolls sideways, with a free and a premium card for
 * each tier. Build makes the frame and an empty row; the first Refresh fills the row and scrolls
 * it to the player's level, and each Refresh updates the cards. Both kinds of card share the same
 * code: a card points to its Track, which says how it looks and which session methods check and
 * claim it.
 */
#include "ui/popups/season/season_rail.h"

#include <string>

#include "content/shared/player_progress.h"
#include "session/cindervale_game.h"
#include "ui/popups/panel_builder.h"

namespace cindervale::ui {
namespace {

constexpr int TierCount = PlayerProgress::SeasonRewardCount;
// A card of 210 in a pitch of 240 leaves 15 free on either side.
constexpr double TierPitch = 240;
constexpr double CardWidth = 210;
/// Inside a dark rim a little in from the screen's sides, so that the tier it cuts reads as one that scrolls into view.
constexpr Box Frame{24, 379, 1032, 533};
constexpr double Rim = 9;
// Comes to 1014 by 515, which shows four whole tiers and part of a fifth.
constexpr Box Window{Frame.x + Rim, Frame.y + Rim, Frame.width - 2 * Rim, Frame.height - 2 * Rim};
constexpr double RowWidth = TierCount * TierPitch;

constexpr Color ClaimedColor = Color::Hex(0xC4E6DA);

/// A weapon's grade, or the gems.
std::string RewardText(const SeasonReward& reward) {
  // The weapon comes first: a reward that has one does not show its gems.
  return reward.Weapon ? NameOf(*reward.Weapon) : Format("{0}", reward.Gems);
}

}  // namespace

// All that differs between the two rows of cards. The pointers to members let BuildCard and
// RefreshCard call the right session method without asking which track it is.
struct SeasonRail::Track {
  // A format text: {0} takes the tier, counted from 0.
  std::string_view cardName;
  std::string_view skin;
  double top;
  double height;
  SeasonTrack season;
  bool (CindervaleGame::*isClaimed)(int) const;
  bool (CindervaleGame::*claim)(int);
};

// The free cards end at 202 and the premium ones start at 321, which leaves room between them for
// the rail at 240 to 274. Cards and click actions keep pointers into this array, which lasts as
// long as the program.
const SeasonRail::Track SeasonRail::Tracks[2] = {
    {.cardName = "SeasonFreeReward_{0}",
     .skin = "CardCyan",
     .top = 30,
     .height = 172,
     .season = SeasonTrack::Free,
     .isClaimed = &CindervaleGame::IsSeasonRewardClaimed,
     .claim = &CindervaleGame::ClaimSeasonReward},
    {.cardName = "SeasonPremiumReward_{0}",
     .skin = "CardPurple",
     .top = 321,
     .height = 172,
     .season = SeasonTrack::Vip,
     .isClaimed = &CindervaleGame::IsSeasonPremiumRewardClaimed,
     .claim = &CindervaleGame::ClaimPremiumSeasonReward},
};

void SeasonRail::Build(const PanelBuilder& page) {
  Widgets().IgnoreHits(page.Plain("SeasonRewardFrame", Frame, Color::Hex(0x583F21)));
  Image& backdrop = page.Plain("SeasonRewardBackdrop", Window, Color::Hex(0xCCACD5));
  Image& pattern = Widgets().Stretch(Widgets().AddPanelPattern(backdrop, {0.47f, 0.18f, 0.55f, 0.08f}));
  pattern.GetNode().SetName("SeasonRewardPattern");

  ScrollView& scroll = page.Scroller("SeasonRewardViewport", Window, ScrollAxis::Horizontal);
  _seasonRewardRow = page.Put(Widgets().CreateRect("SeasonRewardRow", scroll), Box{0, 0, RowWidth, Window.height});
  scroll.SetContent(_seasonRewardRow.Get());
}

void SeasonRail::Refresh() {
  if (_cards.empty() && _seasonRewardRow) {
    BuildSeasonRewardItems();
    // Leaves one tier in view before the last one reached: level 5 scrolls by 720, so tier 4
    // stands at the left edge and tier 5 beside it. Level 1 would give -240 and is held at 0. This
    // happens only when the cards are made, so a later refresh keeps the player's own scrolling.
    const double scrolled = Clamp((Game().SeasonLevel() - 2) * TierPitch, 0, RowWidth - Window.width);
    _seasonRewardRow->SetAnchoredPosition({-scrolled, 0});
  }
  for (const Card& card : _cards) RefreshCard(card);
}

void SeasonRail::BuildSeasonRewardItems() {
  const PanelBuilder row(Widgets(), _seasonRewardRow);
  row.Plain("SeasonRewardRail", Box{0, 240, RowWidth, 34}, Color::Hex(0x6D3274));
  for (int tier = 0; tier < TierCount; ++tier) {
    const double x = tier * TierPitch;
    for (const Track& track : Tracks) _cards.push_back(BuildCard(row, track, tier));
    // 86 plus half of the width of 68 is 120, the middle of the pitch, so the number sits in line
    // with the cards.
    row.Inside(row.Panel(Format("SeasonTier_{0}", tier), "PillFlat", Box{x + 86, 225, 68, 64}, Color::Hex(0x7B557E)))
        .Text("Tier", Format("{0}", tier + 1), WholeParent, {32, Cream, 3});
    row.Icon("Icon", StarPath, Box{x + 3, 300, 66, 66});
  }
}

SeasonRail::Card SeasonRail::BuildCard(const PanelBuilder& row, const Track& track, int tier) {
  // Half of the spare width goes before the card: tier 2 starts at 480 + 15 = 495.
  const Box box{tier * TierPitch + (TierPitch - CardWidth) / 2, track.top, CardWidth, track.height};
  Button& button = row.SkinButton(Format(track.cardName, tier), track.skin, box, "", {32, Cream, 3},
                                  [this, &track, tier] { (Game().*track.claim)(tier); });
  const PanelBuilder face = row.Inside(button);
  const SeasonReward reward = CindervaleGame::SeasonRewardAt(track.season, tier);
  face.Icon("Icon", IconPath(reward.Weapon ? "Weapons" : "Gem"), Anchors{{0.18, 0.34}, {0.82, 0.93}});
  // The button's own label, made empty, is moved to hold the reward. Its text is kept in the card
  // because RefreshCard chooses between it and the claimed caption.
  return {.track = &track,
          .tier = tier,
          .button = button,
          .face = button.GetNode().Get<Image>(),
          .label = face.Put(*FindLabel(button), Anchors{{0, 0.1}, {1, 0.36}}),
          .claimed = Widgets().AddProceduralCheckMark(button),
          .lock = face.Icon("Lock", IconPath("Lock"), Anchors{{0.68, 0.62}, {0.96, 0.94}}).GetNode(),
          .reward = RewardText(reward)};
}

void SeasonRail::RefreshCard(const Card& card) const {
  const Track& track = *card.track;
  const bool claimed = (Game().*track.isClaimed)(card.tier);
  // Tiers count from 0 and levels from 1, so level 3 has reached tiers 0, 1 and 2.
  const bool reached = card.tier < Game().SeasonLevel();
  SetSprite(card.face, LoadSprite(SkinPath(claimed ? "CardGray" : track.skin)));
  SetColor(card.face, claimed ? ClaimedColor : Color::White);
  SetInteractable(card.button, reached && !claimed);
  SetText(card.label, claimed ? "받음" : card.reward);
  SetActive(card.claimed, claimed);
  // A claimed card shows its check mark and no lock; a card with neither mark is ready to claim.
  SetActive(card.lock, !claimed && !reached);
}

}  // namespace cindervale::ui
