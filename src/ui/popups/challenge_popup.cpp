/*
 * Presents the next challenge with its goal, gem reward and start button, or the condition that
 * unlocks it. Bind takes the widgets from an authored layout and Build creates them, but both fill
 * the same four handles, so Refresh and the start handler work for either. Refresh reads the level
 * from progress and the rules for it from SoftLaunchContent.
 */
#include "ui/popups/challenge_popup.h"

#include "content/shared/player_progress.h"
#include "content/soft_launch_content.h"
#include "engine/core/format.h"
#include "engine/core/saturate.h"
#include "session/cindervale_game.h"
#include "ui/popups/panel_builder.h"
#include "ui/screen/screen.h"

namespace cindervale::ui {
namespace {

constexpr Color StripColor = Color::Hex(0xDBCFAF);
constexpr Color StripLineColor = Color::Hex(0x8F7654);

std::string GoalText(int level) {
  // The duration is rounded up to whole seconds, so 29.2 would read as 30.
  return Format("제한시간 {0}초 안에 {1}마리를 처치하세요!",
                CeilToInt<int>(SoftLaunchContent::ChallengeDuration(level)),
                SoftLaunchContent::ChallengeEnemyCount(level));
}

std::string UnlockText() {
  return Format("공격력 강화 {0}레벨에 해금됩니다.", SoftLaunchContent::Rules().ChallengeUnlockAttackLevel);
}

}  // namespace

void ChallengePopup::Bind(const AuthoredBinder& content) {
  // These are paths through the authored hierarchy. Build puts the same labels straight on the
  // page, so the paths hold for the authored layout alone.
  _challengeStageText = content.Find<TextLabel>("MessageStrip/ChallengeStage");
  _challengeInfo = content.Find<TextLabel>("ChallengeLine/ChallengeInfo");
  _challengeReward = content.Find<TextLabel>("TitleRibbon/ChallengeReward");
  _challengeStart = content.Click("ChallengeStart", [this] { StartChallengeFromPopup(); });
  // Looked up as optional because a layout may lack it, and hidden where it exists.
  SetActive(content.Optional().Find("ChallengeRewardedBonus"), false);
  content.Click("Close", CloseAction());
}

void ChallengePopup::Build(Image& content) {
  const PanelBuilder page(Widgets(), content);
  page.Panel("ChallengeFrame", "PanelFlatPeach", Box{26, 522, 1028, 878});
  Image& pattern = page.Plain("ChallengePawPattern", Box{46, 548, 988, 826}, Color::White.WithAlpha(0.34f));
  pattern.SetSprite(LoadSprite(PawPatternPath));
  pattern.SetMode(ImageMode::Tiled);
  page.Icon("Icon", OrnamentPath("Cactus"), Box{407, 305, 216, 355});

  BuildMessage(page);
  BuildReward(page);
  _challengeStart = page.SkinButton("ChallengeStart", "ButtonYellow", Box{386, 1202, 308, 149}, "도전하기",
                                    {44, Cream, 4}, [this] { StartChallengeFromPopup(); });
  page.CloseButton(Box{966, 497, 102, 102});
}

void ChallengePopup::BuildMessage(const PanelBuilder& page) {
  _challengeStageText = page.Line("ChallengeStage", "", Box{240, 654, 600, 82}, {48, Cream, 5}, 30);
  page.Plain("MessageStrip", Box{26, 742, 1028, 137}, StripColor);
  page.Plain("MessageTopLine", Box{26, 742, 1028, 6}, StripLineColor);
  // Starts at 873 so that its 6 units end at 879, flush with the strip's lower edge at 742 + 137.
  page.Plain("MessageBottomLine", Box{26, 873, 1028, 6}, StripLineColor);
  _challengeInfo = page.Text("ChallengeInfo", "", Box{66, 754, 948, 112}, {35, Ink});
}

void ChallengePopup::BuildReward(const PanelBuilder& page) {
  page.Panel("RewardCard", "CardRewardFlat", Box{157, 954, 770, 167});
  page.Text("RewardLabel", "보상", Box{420, 960, 240, 43}, {31, Cream, 3});
  page.Icon("Icon", IconPath("Gem"), Box{500, 1004, 80, 80});
  // The 30 is a placeholder until Refresh writes the reward for the current level.
  _challengeReward = page.Line("ChallengeReward", "30", Box{340, 1075, 400, 43}, {35, Cream, 3}, 24);
}

// A locked challenge still shows its level and reward; the goal gives way to the unlock condition,
// and the button is disabled and relabelled.
void ChallengePopup::Refresh() {
  const int level = Progress().ChallengeLevel;
  const bool unlocked = SoftLaunchContent::IsLobbyFeatureUnlocked(LobbyFeatureId::Challenge, Progress());

  SetText(_challengeStageText, Format("도전 {0}", level));
  SetText(_challengeInfo, unlocked ? GoalText(level) : UnlockText());
  SetText(_challengeReward, FormatValue(SoftLaunchContent::ChallengeGemReward(level)));
  SetInteractable(_challengeStart, unlocked);
  SetText(FindLabel(_challengeStart), unlocked ? "도전하기" : "잠김");
}

void ChallengePopup::StartChallengeFromPopup() {
  // The popup closes after a successful start and stays open if the session refuses.
  if (Game().StartChallenge()) Ui().ClosePopup();
}

}  // namespace cindervale::ui
