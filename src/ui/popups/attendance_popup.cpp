/*
 * Shows the seven daily rewards and lets the player claim today's. The cards come either from an
 * authored layout that is bound or from code that builds them, and both ways fill the same array
 * of handles. Refreshing then works from that array alone, using the game's claimable state and
 * the stored day to decide which card is lit, stamped or clickable.
 */
#include "ui/popups/attendance_popup.h"

#include <span>
#include <string>

#include "content/shared/player_progress.h"
#include "content/soft_launch_content.h"
#include "engine/core/errors.h"
#include "engine/core/format.h"
#include "session/cindervale_game.h"
#include "ui/popups/panel_builder.h"

namespace cindervale::ui {
namespace {

constexpr int CardCount = AttendancePopup::AttendanceCardCount;

constexpr std::array<Box, CardCount> AttendanceCardRects{{
    {70, 517, 306, 349},
    {392, 527, 286, 329},
    {706, 527, 286, 329},
    {80, 871, 286, 327},
    {392, 871, 286, 327},
    {706, 871, 286, 327},
    {68, 1235, 937, 327},
}};
/// As fractions of each card's width, so that the gems come out the same size.
constexpr std::array<double, CardCount> GemHalfWidths{0.1765, 0.19, 0.19, 0.19, 0.19, 0.19, 0.059};

/// Over the gem and clear of the amount. The stamp keeps its aspect, so it is as high as this band on every card.
constexpr Anchors ClaimedStampSpot{{0.2, 0.27}, {0.8, 0.71}};

// Checking the count here lets the callers index the rewards by card without a check of their own.
std::span<const int> WeekOfRewards() {
  const std::span<const int> rewards = SoftLaunchContent::AttendanceRewards();
  if (rewards.size() != CardCount) {
    throw InvalidOperationError(
        Format("Attendance UI requires {0} rewards, but found {1}.", CardCount, static_cast<int>(rewards.size())));
  }
  return rewards;
}

std::string CardName(int index) { return Format("Day_{0}", index + 1); }
std::string DayTitle(int index) { return Format("Day {0}", index + 1); }

int ClaimedDays(const PlayerProgress& progress, bool claimable) {
  // The seventh claim wraps the day to 0, but the week stays stamped until tomorrow.
  const bool weekEndedToday = progress.AttendanceDay == 0 && !claimable && !progress.LastAttendanceDate.empty();
  return weekEndedToday ? CardCount : progress.AttendanceDay;
}

}  // namespace

void AttendancePopup::Bind(const AuthoredBinder& content) {
  // The names looked up here are those that `Build` gives its nodes, so a rename has to be made in
  // both.
  const AuthoredBinder grid = content.At("AttendanceGrid");
  // One action serves every card, since the game claims whichever day is due and not the day of
  // the card pressed. `Refresh` keeps the other cards disabled.
  const ClickAction claim = [this] {
    Game().ClaimAttendance();
    Refresh();
  };
  for (int index = 0; index < CardCount; ++index) {
    const AuthoredBinder card = grid.AtDescendant(CardName(index));
    _cards[index] = {.day = card.Find<TextLabel>("Day"),
                     .amount = card.Find<TextLabel>("Amount"),
                     .current = card.Find("State_Current"),
                     .complete = card.Find("Complete"),
                     .claim = card.Click("State_Current", claim)};
  }
  content.Click("Close", CloseAction());
}

void AttendancePopup::Build(Image& content) {
  const PanelBuilder page(Widgets(), content);
  page.Panel("AttendanceFrame", "PanelFlatPeach", Box{26, 370, 1028, 1250});
  page.Text("AttendanceTitle", "UI.Attendance.Title", Box{240, 404, 600, 92}, {54, Cream, 5});

  CanvasRect& grid = Widgets().Stretch(Widgets().CreateRect("AttendanceGrid", content));
  const std::span<const int> rewards = WeekOfRewards();
  // The reward count was checked just above, before any card is made, so each index has its
  // amount.
  for (int index = 0; index < CardCount; ++index) _cards[index] = BuildCard(grid, index, rewards[index]);
  // On the frame's corner: below it, it would sit on the upgrade cards.
  page.CloseButton(Box{962, 322, 105, 111});
}

AttendancePopup::DayCard AttendancePopup::BuildCard(CanvasRect& grid, int index, int reward) {
  Image& face = PanelBuilder(Widgets(), grid).Panel(CardName(index), "AttendanceNormal", AttendanceCardRects[index]);
  const PanelBuilder onFace(Widgets(), face);
  // Half of the gem's width as a share of the card: 0.19 of 286 and 0.059 of 937 both come to
  // about 55 units, so the wide last card needs the much smaller share.
  const double gem = GemHalfWidths[index];

  DayCard card;
  card.current = onFace.Backing("State_Current", "AttendanceCurrent", WholeParent, Color::White).GetNode();
  card.day = onFace.Text("Day", DayTitle(index), Anchors{{0, 0.7}, {1, 1}}, {35, Cream, 4});
  onFace.Icon("Icon", IconPath("Gem"), Anchors{{0.5 - gem, 0.265}, {0.5 + gem, 0.635}});
  card.amount = onFace.Text("Amount", std::to_string(reward), Anchors{{0, 0.085}, {1, 0.36}}, {39, Cream, 4});
  card.complete = BuildClaimedMark(onFace);
  // Here the whole card is the button, whereas a bound layout has its button on the
  // `State_Current` node.
  card.claim = Widgets().MakeButton(face, [this] { Game().ClaimAttendance(); });

  // Until the first refresh, the first card stands as today's.
  card.current->SetActive(index == 0);
  card.claim->SetEnabled(index == 0);
  return card;
}

// The stamp is a child of the shade, so switching the returned node shows or hides both. It starts
// hidden.
Handle<Node> AttendancePopup::BuildClaimedMark(const PanelBuilder& face) {
  // The card darkens under a stamp, as on the shipped screen.
  Image& shade = face.Backing("Complete", "AttendanceNormal", WholeParent, Color::Hex(0x3A2416, 0.5f));
  Image& stamp = PanelBuilder(Widgets(), shade).Icon("Stamp", "Sprites/UI/Kit/CheckStamp", ClaimedStampSpot);
  stamp.GetNode().SetLocalRotation(Euler(0, 0, 10));
  shade.GetNode().SetActive(false);
  return shade.GetNode();
}

void AttendancePopup::Refresh() {
  const std::span<const int> rewards = WeekOfRewards();
  const bool claimable = Game().CanClaimAttendance();
  const int claimedDays = ClaimedDays(Progress(), claimable);

  for (int index = 0; index < CardCount; ++index) {
    const DayCard& card = _cards[index];
    // With day 3 claimable, cards 0 to 2 are stamped and card 3 is lit and clickable. Once it is
    // claimed the day is 4, card 3 is stamped too, and no card is lit until the next claim is due.
    const bool current = claimable && index == Progress().AttendanceDay;
    SetText(card.day, DayTitle(index));
    SetText(card.amount, std::to_string(rewards[index]));
    SetActive(card.current, current);
    SetActive(card.complete, index < claimedDays);
    // A card may lack its button, and the texts and marks are still brought up to date.
    if (card.claim) card.claim->SetEnabled(current);
  }
}

}  // namespace cindervale::ui
