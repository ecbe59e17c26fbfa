/*
 * Shows the gems earned by a cleared challenge and offers more for watching an ad. The session's
 * ChallengeCleared event starts it: ShowChallengeClearOffer stores the reward and opens the popup
 * if there is a bonus, and Refresh writes the stored reward and the pending bonus into the labels
 * that Bind or Build supplied. A tap on the bonus button passes the request to the shared
 * rewarded-ad helper.
 */
#include "ui/popups/challenge_result_popup.h"

#include <algorithm>

#include "content/shared/player_progress.h"
#include "engine/core/format.h"
#include "session/cindervale_game.h"
#include "ui/popups/panel_builder.h"
#include "ui/popups/rewarded_request.h"
#include "ui/screen/screen.h"

namespace cindervale::ui {
namespace {

constexpr Color BackdropColor{0.2f, 0.16f, 0.11f, 0.66f};

/// The button's pink made deeper, so that the small line of the gems in cream stands out on it.
constexpr Color DeepPink = Color::Hex(0xE8A8C8);

// The multiplier stands for the total, while the gems are the extra on top. In the sample values
// of Build, 30 earned and 90 extra make 120, which is ×4.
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
  SetPopupBackdropColor(content, BackdropColor);
  const PanelBuilder page(Widgets(), content);
  page.Panel("ChallengeResultFrame", "PanelFlatPeach", Box{90, 560, 900, 760});
  page.Text("ChallengeResultTitle", "도전 성공!", Box{240, 606, 600, 92}, {54, Cream, 5});
  page.Panel("ChallengeResultRewardCard", "CardRewardFlat", Box{225, 726, 630, 168});
  page.Icon("Icon", IconPath("Gem"), Box{330, 762, 96, 96});
  _challengeResultReward =
      page.Text("ChallengeResultReward", "+30", Box{448, 766, 320, 88}, {46, Cream, 4, TextAlign::Left});

  _challengeResultBonusButton = page.SkinButton(
      "ChallengeResultRewardedBonus", "ButtonPink", Box{195, 946, 690, 170}, BonusText(4, 90), {34, Cream, 5},
      [this] { HandleChallengeRewardedBonusRequest(); }, DeepPink);
  _challengeResultBonusLabel = FindLabel(_challengeResultBonusButton);
  page.Text("ChallengeResultNote", "광고를 끝까지 시청하면 바로 지급됩니다.", Box{180, 1134, 720, 52}, {24, Ink});
  page.SkinButton("ChallengeResultSkip", "ButtonCream", Box{390, 1196, 300, 100}, "닫기", {31, Ink}, CloseAction());
}

void ChallengeResultPopup::Subscribe(CindervaleGame& game) {
  Listen(game.ChallengeCleared,
         [this](int gemReward, int bonusGems) { ShowChallengeClearOffer(gemReward, bonusGems); });
}

void ChallengeResultPopup::Refresh() {
  // The label is missing until Bind or Build has run, and then there is nothing to fill.
  if (!_challengeResultReward) return;
  SetText(_challengeResultReward, Format("+{0}", _challengeResultGems));

  const int bonusGems = Game().PendingChallengeBonusGems();
  // With no bonus pending the button keeps its last text, so an offer of zero gems is not written.
  if (!Progress().PendingChallengeBonus || bonusGems <= 0) return;
  SetText(_challengeResultBonusLabel, BonusText(std::max(1, CindervaleGame::ChallengeRewardedMultiplier()), bonusGems));
}

void ChallengeResultPopup::ShowChallengeClearOffer(int gemReward, int bonusGems) {
  // Stored before the popup opens, because Refresh takes the reward from this field. It is kept
  // even when there is no bonus and the popup stays shut.
  _challengeResultGems = gemReward;
  if (bonusGems > 0) Ui().ShowPopup(GetId());
}

void ChallengeResultPopup::HandleChallengeRewardedBonusRequest() {
  // The bound call holds the address of the game, not a copy, so the game has to outlive the
  // request.
  RunRewardedUiRequest(Ui(), _challengeResultBonusButton,
                       std::bind_front(&CindervaleGame::RequestChallengeRewardedBonus, &Game()));
}

}  // namespace cindervale::ui
