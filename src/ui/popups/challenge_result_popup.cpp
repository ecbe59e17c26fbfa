#include "ui/popups/challenge_result_popup.h"

#include <algorithm>

#include "content/player_progress.h"
#include "engine/core/format.h"
#include "session/cindervale_game.h"
#include "ui/popups/rewarded_request.h"
#include "ui/shell/document_fidelity_ui.h"
#include "ui/shell/widget_factory.h"

namespace cindervale::ui {
namespace {

constexpr Color BackdropColor{0.2f, 0.16f, 0.11f, 0.66f};

std::string BonusText(int multiplier, int gems) {
  return Format("▶ 광고 보고 총 ×{0}\n<size=28>다이아 +{1}</size>", multiplier, gems);
}

}  // namespace

void ChallengeResultPopup::Bind(const AuthoredBinder& content) {
  _challengeResultReward = content.Below<TextLabel>("ChallengeResultReward");
  _challengeResultBonusButton =
      content.ClickBelow("ChallengeResultRewardedBonus", [this] { HandleChallengeRewardedBonusRequest(); });
  _challengeResultBonusLabel = content.For(_challengeResultBonusButton).Label();
  content.ClickBelow("ChallengeResultSkip", CloseAction());
  content.ClickBelow("Close", CloseAction());
}

void ChallengeResultPopup::Build(Image& content) {
  WidgetFactory& w = Widgets();
  SetPopupBackdropColor(content, BackdropColor);
  w.PlaceFromTop(w.CreateSkinImage("ChallengeResultFrame", content, "PanelFlatPeach"), {90, 560, 900, 760});
  TextLabel& title = w.CreateText("ChallengeResultTitle", content, "도전 성공!", 54, Cream);
  w.AddTextOutline(w.PlaceFromTop(title, {240, 606, 600, 92}), Ink, 5);

  w.PlaceFromTop(w.CreateSkinImage("ChallengeResultRewardCard", content, "CardRewardFlat"), {225, 726, 630, 168});
  w.PlaceFromTop(w.AddIcon(content, IconPath("Gem")), {330, 762, 96, 96});
  _challengeResultReward = w.CreateText("ChallengeResultReward", content, "+30", 46, Cream, TextAlign::Left);
  w.AddTextOutline(w.PlaceFromTop(_challengeResultReward, {448, 766, 320, 88}), Ink, 4);

  BuildOffer(content);
}

void ChallengeResultPopup::BuildOffer(Image& content) {
  WidgetFactory& w = Widgets();
  _challengeResultBonusButton = w.CreateSkinButton("ChallengeResultRewardedBonus", content, BonusText(4, 90), 34,
                                                   "ButtonPink", [this] { HandleChallengeRewardedBonusRequest(); });
  w.PlaceFromTop(_challengeResultBonusButton, {195, 946, 690, 170});
  _challengeResultBonusLabel = FindLabel(_challengeResultBonusButton);
  w.AddTextOutline(_challengeResultBonusLabel, Ink, 3);

  w.PlaceFromTop(w.CreateText("ChallengeResultNote", content, "광고를 끝까지 시청하면 바로 지급됩니다.", 24, Ink),
                 {180, 1134, 720, 52});
  w.PlaceFromTop(
      w.CreateSkinButton("ChallengeResultSkip", content, "닫기", 31, "ButtonCream", CloseAction(), {.foreground = Ink}),
      {390, 1196, 300, 100});
}

void ChallengeResultPopup::Subscribe(CindervaleGame& game) {
  Listen(game.ChallengeCleared,
         [this](int gemReward, int bonusGems) { ShowChallengeClearOffer(gemReward, bonusGems); });
}

void ChallengeResultPopup::Refresh() {
  if (!_challengeResultReward) return;
  SetText(_challengeResultReward, Format("+{0}", _challengeResultGems));

  const int bonusGems = Game().PendingChallengeBonusGems();
  if (!Progress().PendingChallengeBonus || bonusGems <= 0) return;
  SetText(_challengeResultBonusLabel, BonusText(std::max(1, CindervaleGame::ChallengeRewardedMultiplier()), bonusGems));
}

void ChallengeResultPopup::ShowChallengeClearOffer(int gemReward, int bonusGems) {
  _challengeResultGems = gemReward;
  if (bonusGems > 0) Ui().ShowPopup(GetId());
}

void ChallengeResultPopup::HandleChallengeRewardedBonusRequest() {
  RunRewardedUiRequest(Ui(), _challengeResultBonusButton,
                       std::bind_front(&CindervaleGame::RequestChallengeRewardedBonus, &Game()));
}

}  // namespace cindervale::ui
