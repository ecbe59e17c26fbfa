#pragma once

#include "ui/screen/popup.h"

namespace cindervale::ui {

class PanelBuilder;

/// The next challenge: what it asks, what it pays, and the button that starts it.
class ChallengePopup final : public Popup {
 public:
  explicit ChallengePopup(IScreen& ui) : Popup(ui, PopupId::Challenge) {}

  void Bind(const AuthoredBinder& content) override;
  void Build(Image& content) override;
  void Refresh() override;

 private:
  void BuildMessage(const PanelBuilder& page);
  void BuildReward(const PanelBuilder& page);
  void StartChallengeFromPopup();

  Handle<TextLabel> _challengeStageText;
  Handle<TextLabel> _challengeInfo;
  Handle<TextLabel> _challengeReward;
  Handle<Button> _challengeStart;
};

}  // namespace cindervale::ui
