/*
 * Writes the state of the round and the player's progress into the read-outs along the top of the
 * HUD. The handles are filled either by Bind from an authored canvas or by BuildBars and
 * BuildReadouts, and the update methods then work the same on both. The bars are set on each call,
 * the timer and the percentage only when the number shown changes, and Refresh rewrites the stage,
 * mode, purses and speed badge.
 */
#include "ui/shell/hud/status_hud.h"

#include <utility>

#include "content/shared/player_progress.h"
#include "content/soft_launch_content.h"
#include "engine/core/format.h"
#include "engine/core/saturate.h"
#include "session/cindervale_game.h"
#include "ui/screen/widget_factory.h"
#include "ui/shell/hud/side_columns.h"
#include "world/audio/game_audio.h"

namespace cindervale::ui {
namespace {

// The last seconds that tick aloud, from 5 down to 1.
constexpr int CountdownSeconds = 5;
constexpr Color ProgressColor = Color::Hex(0xE3B632);
constexpr Color TimeColor = Color::Hex(0x5DBF55);
constexpr Color SpeedBadgeColor{0.243f, 0.145f, 0.082f, 0.9f};
constexpr double PillIconCenter = 38;
constexpr double TrackHeight = 48;

}  // namespace

std::string StatusHud::FormatStageTitle(int stage) { return Format("Stage <color=#FFD76E>{0}</color>", stage); }

double StatusHud::TimeFraction(const CindervaleGame& game, double extraSeconds) {
  // With 12 of 30 seconds left and 3 added back, the share is 15 / 30 = 0.5. The clamp keeps the
  // added seconds from pushing a bar past full.
  return Clamp01((game.RoundTimeRemaining() + extraSeconds) / game.RoundDuration());
}

void StatusHud::Bind(const AuthoredBinder& hud) {
  const AuthoredBinder track = hud.AtDescendant("ProgressTrack");
  _progressFill = track.Below<CanvasRect>("ProgressFill");
  _timeFill = track.Below<CanvasRect>("TimeFill");
  _progressPercentText = track.Below<TextLabel>("ProgressPercent");
  _roundDotsText = hud.Find<TextLabel>("Rounds");
  _stageText = hud.Find<TextLabel>("Stage");
  _timerText = hud.Find<TextLabel>("Timer");
  _modeText = hud.Find<TextLabel>("Mode");
  _coinText = hud.Find<TextLabel>("Pill_Income/Value");
  _gemText = hud.Find<TextLabel>("Pill_Gem/Value");
  // The badge must be found first, because the speed label is searched for beneath it.
  _speedBadge = hud.Find("SpeedBadge");
  _speedText = hud.For(_speedBadge).Find<TextLabel>("Speed");
}

void StatusHud::BuildBars(CanvasRect& hud) {
  WidgetFactory& widgets = Widgets();
  Image& track = widgets.IgnoreHits(widgets.CreateSkinImage("ProgressTrack", hud, "ProgressTrack"));
  // Off the screen's edges by as much as the side buttons are.
  using side_columns::Margin;
  // Anchored to both top corners, so the track follows the HUD's width. It reaches from 8 to 56
  // below the top edge.
  widgets.Pin(track, {0, 1}, {1, 1}, {Margin, -Margin - TrackHeight}, {-Margin, -Margin});
  _progressFill = widgets.CreateRoundedProgressFill("ProgressFill", track, ProgressColor, 14, 15, -14, -8);
  _progressPercentText = widgets.Stretch(CreateOutlinedText("ProgressPercent", track, "0%", 25, 2));

  Image& timeTrack = widgets.IgnoreHits(widgets.CreateSkinImage("TimeTrack", track, "PillFlat"));
  widgets.SetInitialColor(timeTrack, Ink);
  // Thick enough to read at a glance, for the built HUD shows no seconds.
  widgets.Pin(timeTrack, {0, 0}, {1, 0}, {14, 4}, {-14, 14});
  _timeFill = widgets.CreateRoundedProgressFill("TimeFill", timeTrack, TimeColor, 2, 0, -2, 0);
}

void StatusHud::BuildReadouts(CanvasRect& hud) {
  WidgetFactory& widgets = Widgets();
  Image& rail = widgets.IgnoreHits(widgets.CreateSkinImage("RoundRail", hud, "HudRail", ImageMode::Simple));
  widgets.PlaceFromTop(rail, {277, 52, 524, 84}).SetKeepAspect(true);
  _roundDotsText = widgets.PlaceFromTop(CreateOutlinedText("Rounds", hud, "", 29, 3), {277, 60, 524, 68});

  // The starting stage stands in until the first Refresh writes the player's own.
  const std::string title = FormatStageTitle(SoftLaunchContent::Rules().StartingStage);
  _stageText = widgets.PlaceFromTop(CreateOutlinedText("Stage", hud, title, 38, 4), {340, 122, 400, 54});
  _coinText = CreateCurrencyPill(hud, "Income", {-232, -131}, {-16, -59});
  _gemText = CreateCurrencyPill(hud, "Gem", {-232, -211}, {-16, -139});

  const std::string seconds = Format("{0}s", CeilToInt(SoftLaunchContent::RoundDuration()));
  _timerText = CreateOutlinedText("Timer", hud, seconds, 23, 2, TextAlign::Right);
  // Hidden, but still bound: UpdateTimerAndPercent tests the handle and not the visibility, so the
  // countdown ticks sound even though the label can't be seen.
  SetActive(widgets.PlaceFromTop(_timerText, {860, 150, 190, 40}), false);
  _modeText = widgets.PlaceFromTop(CreateOutlinedText("Mode", hud, "", 23, 3, TextAlign::Left), {20, 150, 280, 42});
  BuildSpeedBadge(hud);
}

void StatusHud::UpdateBars() const {
  SetRoundedProgress(_progressFill, Game().RoundProgress());
  SetRoundedProgress(_timeFill, TimeFraction(Game()));
}

void StatusHud::UpdateTimerAndPercent() {
  // Rounded up, so 0.2 seconds still reads as 1, and 0 appears only when the time is gone.
  const int seconds = CeilToInt(Game().RoundTimeRemaining());
  if (_timerText && seconds != _lastTimerSeconds) {
    // Ticks only when the number falls. The first write is silent, since NeverWritten is below
    // every count, and so is a refill. A drop from 7 straight to 3 ticks once. Without a timer
    // label there is no tick at all.
    if (seconds >= 1 && seconds <= CountdownSeconds && seconds < _lastTimerSeconds) GameAudio::Play(Sfx::CountdownTick);
    _lastTimerSeconds = seconds;
    SetText(_timerText, Format("{0:00}s", seconds));
  }

  const int percent = RoundToInt(Game().RoundProgress() * 100);
  // The exchange stores the new value and compares the old one, so the text is formatted only on a
  // change. NeverWritten makes sure that the first call writes.
  if (std::exchange(_lastProgressPercent, percent) != percent) SetText(_progressPercentText, Format("{0}%", percent));
}

void StatusHud::Refresh() const {
  const PlayerProgress& progress = Progress();
  const bool challenge = Game().Mode() == RunMode::Challenge;
  // The record's level is raised at the clear, while the result is still up over the challenge.
  SetText(_stageText, challenge ? Format("도전 {0}", Game().ChallengeLevelInPlay()) : FormatStageTitle(progress.Stage));
  // Outside a challenge this label and the mode label are emptied, which clears what an earlier
  // challenge left in them.
  SetText(_roundDotsText, challenge ? Format("남은 몬스터  {0}", Game().EnemiesRemaining()) : "");
  SetText(_modeText, challenge ? "TIME ATTACK" : "");

  SetText(_coinText, SoftLaunchContent::FormatNumber(progress.Coins));
  SetText(_gemText, SoftLaunchContent::FormatNumber(progress.Gems));

  // A challenge runs at normal speed, boost or not.
  const bool boosted = progress.Stage < progress.BoostUntilStage;
  // The boost ends on reaching BoostUntilStage: with 10, stage 9 is the last boosted one. A
  // multiplier of 1.5 reads as x1.5 and 2 as x2.
  SetText(_speedText, boosted ? Format("x{0:0.##}", SoftLaunchContent::Rules().RebirthSpeedMultiplier) : "");
  // The text is written in a challenge too, but the badge around it stays hidden.
  SetActive(_speedBadge, boosted && !challenge);
}

TextLabel& StatusHud::CreateOutlinedText(std::string_view name, NodeRef parent, std::string_view value, double fontSize,
                                         double outline, TextAlign align) const {
  TextLabel& text = Widgets().CreateText(name, parent, value, fontSize, Cream, align);
  Widgets().AddTextOutline(text, Ink, outline);
  return text;
}

TextLabel& StatusHud::CreateCurrencyPill(NodeRef parent, std::string_view iconName, const Vec2& offsetMin,
                                         const Vec2& offsetMax) const {
  WidgetFactory& widgets = Widgets();
  // The name gives Pill_Income or Pill_Gem with a Value label inside, the same paths that Bind
  // looks up.
  Image& pill = widgets.CreateSkinImage(std::string("Pill_").append(iconName), parent, "PillCream");
  widgets.Pin(pill, {1, 1}, {1, 1}, offsetMin, offsetMax);

  // Both icons share a centre at 38. The larger one spans 6 to 70 and the smaller 14 to 62, so
  // both end before the number's left inset of 74.
  const double half = iconName == "Income" ? 32 : 24;
  widgets.Pin(widgets.AddIcon(pill, IconPath(iconName)), {0, 0.5}, {0, 0.5}, {PillIconCenter - half, -half},
              {PillIconCenter + half, half});
  return widgets.Stretch(widgets.CreateText("Value", pill, "0", 26, Ink, TextAlign::Right), 74, 0, -22, 0);
}

void StatusHud::BuildSpeedBadge(CanvasRect& hud) {
  WidgetFactory& widgets = Widgets();
  Image& badge = widgets.IgnoreHits(widgets.CreateSkinImage("SpeedBadge", hud, "PillFlat"));
  widgets.SetInitialColor(badge, SpeedBadgeColor);
  // Centred on a HUD 1080 wide: 494 + 92 / 2 = 540.
  _speedBadge = widgets.PlaceFromTop(badge, {494, 180, 92, 40}).GetNode();
  _speedText = widgets.Stretch(widgets.CreateText("Speed", badge, "", 24, Amber), 6, 2, -6, -2);
  widgets.AddTextOutline(_speedText, Ink, 3);
  // Stays hidden until a Refresh finds a boost.
  SetActive(_speedBadge, false);
}

}  // namespace cindervale::ui
