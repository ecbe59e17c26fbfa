/*
 * Asks the player for consent to the terms and the privacy policy, and remembers the answer in the
 * stored preferences. `ShowPopup` ends at once when an answer is stored. Otherwise it builds the
 * popup, subscribes to `OnStartGame`, shows it and waits for that event. Both start buttons end in
 * `StartGame`, which raises the event and removes the popup.
 */
#include "publisher/sdk/nauvo_privacy_policy.h"

#include "engine/canvas/button.h"
#include "engine/core/application.h"
#include "engine/core/log.h"
#include "engine/scene/fields.h"
#include "publisher/sdk/nauvo_context.h"
#include "publisher/sdk/publisher_settings.h"

namespace cindervale::publisher {
namespace {

constexpr std::string_view ConfirmedKey = "nauvo-pp_confirmed";
constexpr std::string_view Korean = "ko";
constexpr double AfterConfirmationSeconds = 0.1;

// Takes the link getter as a function pointer, so both link buttons share the language lookup and
// the check for a blank address.
void OpenPage(const std::string& (*linkFor)(std::string_view language)) {
  const std::string& url = linkFor(Application::Current().systemLanguage);
  if (url.empty()) return Log::Warning("[Publisher] The page's address is not set.");
  Application::Current().openUrl(url);
}

Task<> AskForConsent() {
  // The handler holds its own copy of the source, because this function returns while the popup is
  // still open.
  const CompletionSource<> confirmed;
  auto& popup = NauvoPrivacyPolicyPopUp::CreateFromTemplate();
  popup.OnStartGame.Subscribe([confirmed] {
    // Consent is stored and flushed before the wait ends, so code that resumes after it already
    // finds `IsConfirmed` true.
    Preferences::SetInt(ConfirmedKey, 1);
    Preferences::Flush();
    confirmed.Complete();
  });
  popup.Show();
  return confirmed.GetTask();
}

}  // namespace

// The key's presence is what counts; the stored number is not read.
bool NauvoSdk::PrivacyPolicy::IsConfirmed() { return Preferences::HasKey(ConfirmedKey); }

Task<> NauvoSdk::PrivacyPolicy::ShowPopup() {
  if (IsConfirmed()) co_return;
  co_await AskForConsent();
  co_await DelayUnscaled(AfterConfirmationSeconds);
}

const std::string& NauvoSdk::PrivacyPolicy::GetPrivacyPolicyLink(std::string_view language) {
  const PublisherSettings& settings = PublisherSettings::Current();
  return language == Korean ? settings.KoreanPrivacyPolicyUrl : settings.EnglishPrivacyPolicyUrl;
}

const std::string& NauvoSdk::PrivacyPolicy::GetTermsLink(std::string_view language) {
  const PublisherSettings& settings = PublisherSettings::Current();
  return language == Korean ? settings.KoreanTermsUrl : settings.EnglishTermsUrl;
}

void NauvoPrivacyPolicyPopUp::CheckBox::Initialize() {
  SetOn(false);
  // Assigning the subscription replaces an earlier one, so showing the popup again does not make
  // one click toggle twice.
  onClicked = button->Clicked.Subscribe([this] { SetOn(!IsOn); });
}

void NauvoPrivacyPolicyPopUp::CheckBox::SetOn(bool isOn) {
  IsOn = isOn;
  checkMark->SetActive(isOn);
}

void NauvoPrivacyPolicyPopUp::CheckBox::Describe(Fields& fields) {
  fields("button", button)("checkMark", checkMark)("IsOn", IsOn);
}

NauvoPrivacyPolicyPopUp& NauvoPrivacyPolicyPopUp::CreateFromTemplate() {
  return Create<NauvoPrivacyPolicyPopUp>("NauvoPrivacyPolicyPopup");
}

void NauvoPrivacyPolicyPopUp::Show() {
  for (CheckBox* box : {&_tosCheckBox, &_ppCheckBox, &_notificationCheckBox}) box->Initialize();
  RefreshStartButton();

  // Drops the subscriptions of an earlier `Show`, which would otherwise start the game twice on
  // one click.
  _clicks.clear();
  _clicks.emplace_back(_startButton->Clicked.Subscribe([this] { StartGame(); }));
  _clicks.emplace_back(_agreeAllAndStartButton->Clicked.Subscribe([this] { AgreeAllAndStartGame(); }));
  _clicks.emplace_back(_tosLinkButton->Clicked.Subscribe([] { OpenPage(NauvoSdk::PrivacyPolicy::GetTermsLink); }));
  _clicks.emplace_back(
      _ppLinkButton->Clicked.Subscribe([] { OpenPage(NauvoSdk::PrivacyPolicy::GetPrivacyPolicyLink); }));
  PopIn();
}

// Runs every frame from `OnUpdate`, so the check boxes need not report their changes. With the
// terms checked and the policy unchecked the button stays disabled, whatever the notification box
// says.
void NauvoPrivacyPolicyPopUp::RefreshStartButton() {
  _startButton->SetInteractable(_tosCheckBox.IsOn && _ppCheckBox.IsOn);
}

void NauvoPrivacyPolicyPopUp::StartGame() {
  // The choice is written before the event is raised, so subscribers can read it from the context,
  // and the box is read before its node is destroyed.
  NauvoSdk::Context::NotificationAgreed = _notificationCheckBox.IsOn;
  OnStartGame.Raise();
  GetNode().Destroy();
}

void NauvoPrivacyPolicyPopUp::AgreeAllAndStartGame() {
  // This includes the optional notification box, so `StartGame` records `NotificationAgreed` as
  // true.
  for (CheckBox* box : {&_tosCheckBox, &_ppCheckBox, &_notificationCheckBox}) box->SetOn(true);
  StartGame();
}

void NauvoPrivacyPolicyPopUp::Describe(Fields& fields) {
  NauvoPopup::Describe(fields);
  fields("tosCheckBox", _tosCheckBox)("ppCheckBox", _ppCheckBox)("notificationCheckBox", _notificationCheckBox);
  fields("startButton", _startButton)("agreeAllAndStartButton", _agreeAllAndStartButton);
  fields("tosLinkButton", _tosLinkButton)("ppLinkButton", _ppLinkButton);
}

}  // namespace cindervale::publisher
