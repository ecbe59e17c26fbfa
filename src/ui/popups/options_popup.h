#pragma once

#include "ui/popups/play_games_button.h"
#include "ui/screen/popup.h"

namespace cindervale::ui {

class PanelBuilder;

/// Sound, language, saving, privacy and the games service.
class OptionsPopup final : public Popup {
 public:
  explicit OptionsPopup(IScreen& ui) : Popup(ui, PopupId::Options), _playGames(ui) {}

  void Bind(const AuthoredBinder& content) override;
  void Build(Image& content) override;
  void Refresh() override;
  /// The ports change without the session announcing it.
  void Update() override;

 private:
  struct SoundSwitch {
    Handle<TextLabel> label;
    /// Only an authored switch has a picture for each position.
    Handle<Node> on{};
    Handle<Node> off{};

    static SoundSwitch Bind(const AuthoredBinder& button);
    void Show(bool enabled) const;
  };

  PanelBuilder BuildFrame(Image& content);
  void BuildButtons(const PanelBuilder& frame);

  void ShowSupportAddress();
  void Reload();
  void SwitchLanguage();
  void HandlePrivacyChoicesRequest();
  void RefreshPrivacyChoicesAvailability();

  SoundSwitch _bgm;
  SoundSwitch _sfx;
  Handle<TextLabel> _languageText;
  Handle<Button> _privacyChoicesButton;
  PlayGamesButton _playGames;
};

}  // namespace cindervale::ui
