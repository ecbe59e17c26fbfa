#include "ui/popups/challenge_popup.h"

#include "content/player_progress.h"
#include "content/soft_launch_content.h"
#include "engine/core/format.h"
#include "engine/core/saturate.h"
#include "session/cindervale_game.h"
#include "ui/shell/document_fidelity_ui.h"
#include "ui/shell/widget_factory.h"

namespace cindervale::ui {
namespace {

constexpr Color StripColor = Color::Hex(0xDBCFAF);
constexpr Color StripLineColor = Color::Hex(0x8F7654);

std::string GoalText(int level) {
  return Format("제한시간 {0}초 안에 {1}마리를 처치하세요!",
                CeilToInt<int>(SoftLaunchContent::ChallengeDuration(level)),
                SoftLaunchContent::ChallengeEnemyCount(level));
}

std::string UnlockText() {
  return Format("공격력 강화 {0}레벨에 해금됩니다.", SoftLaunchContent::Rules().ChallengeUnlockAttackLevel);
}

}  // namespace

void ChallengePopup::Bind(const AuthoredBinder& content) {
  _challengeStageText = content.Find<TextLabel>("MessageStrip/ChallengeStage");
  _challengeInfo = content.Find<TextLabel>("ChallengeLine/ChallengeInfo");
  _challengeReward = content.Find<TextLabel>("TitleRibbon/ChallengeReward");
  _challengeStart = content.Click("ChallengeStart", [this] { StartChallengeFromPopup(); });
  SetActive(content.Optional().Find("ChallengeRewardedBonus"), false);
  content.Click("Close", CloseAction());
}

void ChallengePopup::Build(Image& content) {
  WidgetFactory& w = Widgets();
  w.PlaceFromTop(w.CreateSkinImage("ChallengeFrame", content, "PanelFlatPeach"), {26, 522, 1028, 878});
  Image& pattern = w.CreateImage("ChallengePawPattern", content, Color::White.WithAlpha(0.34f));
  w.PlaceFromTop(pattern, {46, 548, 988, 826});
  pattern.SetSprite(LoadSprite(PawPatternPath));
  pattern.SetMode(ImageMode::Tiled);
  w.PlaceFromTop(w.AddIcon(content, OrnamentPath("Cactus")), {407, 350, 216, 355});

  BuildMessage(content);
  BuildReward(content);

  _challengeStart = w.CreateSkinButton("ChallengeStart", content, "도전하기", 44, "ButtonYellow",
                                       [this] { StartChallengeFromPopup(); });
  w.PlaceFromTop(_challengeStart, {386, 1202, 308, 149});
  w.AddTextOutline(FindLabel(_challengeStart), Ink, 4);
  w.PlaceFromTop(w.CreateCloseButton(content), {966, 497, 102, 102});
}

void ChallengePopup::BuildMessage(Image& content) {
  WidgetFactory& w = Widgets();
  _challengeStageText = w.PlaceFromTop(w.CreateText("ChallengeStage", content, "", 48, Cream), {340, 654, 400, 82});
  w.AddTextOutline(_challengeStageText, Ink, 5);
  w.PlaceFromTop(w.CreateImage("MessageStrip", content, StripColor), {26, 742, 1028, 137});
  w.PlaceFromTop(w.CreateImage("MessageTopLine", content, StripLineColor), {26, 742, 1028, 6});
  w.PlaceFromTop(w.CreateImage("MessageBottomLine", content, StripLineColor), {26, 873, 1028, 6});
  _challengeInfo = w.PlaceFromTop(w.CreateText("ChallengeInfo", content, "", 35, Ink), {66, 754, 948, 112});
}

void ChallengePopup::BuildReward(Image& content) {
  WidgetFactory& w = Widgets();
  w.PlaceFromTop(w.CreateSkinImage("RewardCard", content, "CardRewardFlat"), {157, 954, 770, 167});
  TextLabel& label = w.PlaceFromTop(w.CreateText("RewardLabel", content, "보상", 31, Cream), {420, 960, 240, 43});
  w.AddTextOutline(label, Ink, 3);
  w.PlaceFromTop(w.AddIcon(content, IconPath("Gem")), {500, 1004, 80, 80});
  _challengeReward = w.PlaceFromTop(w.CreateText("ChallengeReward", content, "30", 35, Cream), {440, 1075, 200, 43});
  w.AddTextOutline(_challengeReward, Ink, 3);
}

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
  if (Game().StartChallenge()) Ui().ClosePopup();
}

}  // namespace cindervale::ui
