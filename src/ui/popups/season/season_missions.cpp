/*
 * Lists the daily missions as cards and keeps them sorted by what the player can do with them.
 * Build makes the timer and an empty list; the first Refresh adds the cards, and each Refresh
 * updates them, sorts them and moves them to their places. A card keeps its mission number for
 * good, and that number is what the session is asked about, while its position in `_cards` changes
 * with the sorting.
 */
#include "ui/popups/season/season_missions.h"

#include <algorithm>
#include <utility>

#include "content/shared/player_progress.h"
#include "engine/core/wall_clock.h"
#include "session/cindervale_game.h"
#include "ui/popups/clock_text.h"
#include "ui/popups/panel_builder.h"

namespace cindervale::ui {
namespace {

struct Errand {
  std::string_view name;
  // A format text: {0} takes the goal that the session gives for the mission.
  std::string_view condition;
};

constexpr Errand Kill{"적 처치하기", "적을 {0}마리 이상 처치하세요!"};
constexpr Errand Upgrade{"업그레이드하기", "업그레이드를 {0}번 진행하세요!"};
constexpr Errand DrawFish{"생선 뽑기", "생선을 {0}번 뽑으세요!"};

struct MissionLook {
  Errand errand;
  // Only the text on the card; a claim passes nothing but the mission number.
  std::string_view reward;
  bool starred = false;
};

// Indexed by mission number, the same one the session takes, so reordering the entries would put
// texts on the wrong missions.
constexpr MissionLook Looks[] = {{Kill, "10"},     {Kill, "10"},     {Upgrade, "10"},    {Upgrade, "10"},
                                 {DrawFish, "20"}, {DrawFish, "20"}, {Kill, "20", true}, {Upgrade, "20", true}};
static_assert(std::size(Looks) == PlayerProgress::SeasonMissionCount);

// Cards are 182 high and start 204 apart, a gap of 22. Place 7, the last, starts at 1444 and ends
// at 1626, within the list's height of 1664.
constexpr Box PlaceInList(int place) { return {24, 16 + place * 204.0, 942, 182}; }

Duration UntilLocalMidnight() {
  const LocalTime now = WallClock::LocalNow();
  // With the offset added, the day is cut at local midnight instead of UTC's. At 21:30 local time
  // the result is 2 hours 30 minutes.
  const Instant onTheWall = now.Utc + now.Offset;
  return onTheWall.StartOfDay() + Duration::FromDays(1) - onTheWall;
}

}  // namespace

void SeasonMissions::Build(const PanelBuilder& page) {
  WidgetFactory& w = Widgets();
  page.Text("MissionTitle", "일일 미션", Box{350, 1034, 380, 58}, {44, Cream, 4});
  _seasonMissionTimerText =
      page.Text("SeasonMissionTimer", "", Box{800, 1044, 240, 44}, {30, Ink, 0, TextAlign::Right});

  Image& frame = w.Stretch(page.Plain("SeasonMissionFrame", WholeParent, Color::Hex(0x583F21)), 32, 0, -32, -1103);
  w.Stretch(w.CreateImage("SeasonMissionBed", frame, Color::Hex(0xC49BB9)), 9, 0, -9, -9);

  ScrollView& scroll =
      w.Stretch(page.Scroller("SeasonMissionViewport", WholeParent, ScrollAxis::Vertical), 45, 0, -45, -1120);
  _seasonMissionList = page.Put(w.CreateRect("SeasonMissionList", scroll), Box{0, 0, 990, 1664});
  scroll.SetContent(_seasonMissionList.Get());
}

void SeasonMissions::Refresh() {
  UpdateSeasonMissionTimer();
  // Without the list from Build there is nothing to put cards in, so none are made.
  if (_cards.empty() && _seasonMissionList) {
    for (int mission = 0; mission < std::ssize(Looks); ++mission) _cards.push_back(BuildCard(mission));
  }

  for (Card& card : _cards) RefreshCard(card);
  // Needs the standings that RefreshCard has just set. Equal standings fall back to the mission
  // number: if 5 is claimable, 0 and 3 are under way and 1 is claimed, they follow as 5, 0, 3, 1.
  std::ranges::sort(_cards, {}, [](const Card& card) { return std::pair(card.standing, card.mission); });
  for (int place = 0; const Card& card : _cards) Widgets().PlaceFromTop(*card.rect, PlaceInList(place++));
}

void SeasonMissions::UpdateSeasonMissionTimer() const {
  SetText(_seasonMissionTimerText, ClockText(UntilLocalMidnight()));
}

SeasonMissions::Card SeasonMissions::BuildCard(int mission) {
  const MissionLook& look = Looks[mission];
  const PanelBuilder list(Widgets(), _seasonMissionList);
  Image& panel = list.Panel(Format("Mission_{0}", mission), "CardCream", PlaceInList(mission),
                            Color::Hex(look.starred ? 0xECB2E4 : 0xFBF4E2));
  const PanelBuilder card = list.Inside(panel);

  const PanelBuilder reward =
      card.Inside(card.Panel("RewardBed", "CardGray", Anchors{{0.02, 0.14}, {0.17, 0.9}}, Color::Hex(0xDAD4C4)));
  reward.Icon("Icon", FeatureIconPath("Season"), Anchors{{0.08, 0.24}, {0.92, 0.94}});
  reward.Text("RewardAmount", look.reward, Anchors{{0.04, 0.08}, {0.96, 0.42}}, {30, Cream, 3});
  if (look.starred) card.Icon("Icon", StarPath, Box{-12, -20, 70, 70});

  card.Line("Name", look.errand.name, Anchors{{0.19, 0.62}, {0.68, 0.92}}, {36, Ink, 0, TextAlign::Left}, 26);
  card.Line("Condition", Format(look.errand.condition, CindervaleGame::GetMissionGoal(mission)),
            Anchors{{0.19, 0.4}, {0.68, 0.64}}, {27, Ink, 0, TextAlign::Left}, 19);
  Image& bar = card.Panel("Progress", "PillCream", Anchors{{0.19, 0.17}, {0.49, 0.38}});
  // The claim action captures the mission number, not the card, because sorting moves cards about
  // in the vector.
  return {
      .mission = mission,
      .rect = panel.GetRect(),
      .progressFill = Widgets().CreateRoundedProgressFill("Fill", bar, Color::Hex(0xF47DE3), 8, 8, -8, -8),
      .progressText = card.Text("ProgressText", "", Anchors{{0.49, 0.15}, {0.65, 0.4}}, {30, Ink, 0, TextAlign::Right}),
      .claimButton = card.SkinButton("Claim", "ButtonPink", Anchors{{0.68, 0.2}, {0.97, 0.84}}, "보상받기",
                                     {34, Cream, 3}, [this, mission] { Game().ClaimMission(mission); })};
}

void SeasonMissions::RefreshCard(Card& card) const {
  const int goal = CindervaleGame::GetMissionGoal(card.mission);
  // Capped at the goal, so 37 of 30 shows as 30/30 with a full bar.
  const int done = std::min(Game().GetMissionProgress(card.mission), goal);
  const bool claimed = Game().IsMissionClaimed(card.mission);
  card.standing = claimed ? Standing::Claimed : done < goal ? Standing::UnderWay : Standing::Claimable;

  // The cast keeps the fraction: 3 of 10 gives 0.3, where whole numbers would give 0. The goal
  // must not be 0.
  SetRoundedProgress(card.progressFill, static_cast<double>(done) / goal);
  SetText(card.progressText, Format("{0}/{1}", done, goal));
  SetSprite(card.claimButton->GetNode().Get<Image>(), LoadSprite(SkinPath(claimed ? "ButtonCream" : "ButtonPink")));
  SetInteractable(card.claimButton, card.standing == Standing::Claimable);
  SetText(FindLabel(card.claimButton), claimed ? "받음" : "보상받기");
}

}  // namespace cindervale::ui
