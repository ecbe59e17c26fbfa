#pragma once

#include "ui/screen/popup.h"

namespace cindervale::ui {

/// Opens by itself after a cleared challenge, to offer more gems for an ad.
class ChallengeResultPopup final : public Popup {
 public:
  explicit ChallengeResultPopup(IScreen& ui) : Popup(ui, PopupId::ChallengeResult) {}

  void Bind(const AuthoredBinder& content) override;
  void Build(Image& content) override;
  void Subscribe(CindervaleGame& game) override;
  void Refresh() override;

 private:
  void ShowChallengeClearOffer(int gemReward, int bonusGems);
  void HandleChallengeRewardedBonusRequest();

  Handle<TextLabel> _challengeResultReward;
  Handle<Button> _challengeResultBonusButton;
  Handle<TextLabel> _challengeResultBonusLabel;
  int _challengeResultGems = 0;
};

}  // namespace cindervale::ui
