#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "publisher/sdk/nauvo_popup.h"
#include "publisher/sdk/nauvo_sdk.h"

namespace cindervale::publisher {

/// The player's consent to the publisher's terms, asked once in an install.
struct NauvoSdk::PrivacyPolicy {
  static bool IsConfirmed();
  /// Done when consent has been given, which may be never. Fails without the popup's template.
  static Task<> ShowPopup();

  /// The Korean page for "ko", and the English one for any other language.
  static const std::string& GetPrivacyPolicyLink(std::string_view language);
  static const std::string& GetTermsLink(std::string_view language);
};

/// The consent popup. The terms and the privacy policy must be accepted; notifications are optional.
class NauvoPrivacyPolicyPopUp final : public NauvoPopup {
 public:
  struct CheckBox {
    Handle<Button> button;
    Handle<Node> checkMark;
    bool IsOn = false;
    ScopedSubscription onClicked;

    /// Unchecks it and lets its button toggle it.
    void Initialize();
    void SetOn(bool isOn);
    void Describe(Fields& fields);
  };

  Event<> OnStartGame;

  static NauvoPrivacyPolicyPopUp& CreateFromTemplate();
  void Show();
  void StartGame();
  void AgreeAllAndStartGame();

  void Describe(Fields& fields) override;

 private:
  void OnUpdate() override { RefreshStartButton(); }
  void RefreshStartButton();

  CheckBox _tosCheckBox;
  CheckBox _ppCheckBox;
  CheckBox _notificationCheckBox;
  Handle<Button> _startButton;
  Handle<Button> _agreeAllAndStartButton;
  Handle<Button> _tosLinkButton;
  Handle<Button> _ppLinkButton;
  std::vector<ScopedSubscription> _clicks;
};

}  // namespace cindervale::publisher
