/*
 * Keeps one button's text and enabled state in step with the Play Games connection and decides
 * what a click does. Refresh polls the service rather than listening to it, and remembers the last
 * label key so that repeated calls leave the text alone. A click signs in until the connection
 * stands, and from then on asks for the achievements.
 */
#include "ui/popups/play_games_button.h"

#include <utility>

#include "ports/in_app_purchase_service.h"
#include "ports/privacy_center_service.h"
#include "ports/rewarded_ad_service.h"
#include "session/cindervale_game.h"
#include "session/play_games/google_play_service.h"
#include "ui/screen/palette.h"
#include "ui/screen/screen.h"

namespace cindervale::ui {
namespace {

std::string_view LabelKeyFor(PlayGamesConnection connection) {
  switch (connection) {
    case PlayGamesConnection::Unsupported:
      return "UI.PlayGames.AndroidOnly";
    case PlayGamesConnection::Connecting:
      return "UI.PlayGames.Connecting";
    case PlayGamesConnection::Connected:
      return "UI.PlayGames.Achievements";
    case PlayGamesConnection::NotConfigured:
      return "UI.PlayGames.NotConfigured";
    // A state without a case of its own offers sign-in, so a new enumerator reads as Connect until
    // it is given one.
    default:
      return "UI.PlayGames.Connect";
  }
}

bool IsAnotherSheetOpen() {
  return RewardedAdService::IsRequestInFlight() || PrivacyCenterService::IsRequestInFlight() ||
         InAppPurchaseService::IsPurchaseInFlight();
}

}  // namespace

void PlayGamesButton::BindPlayGamesButton(Button* button) {
  _playGamesButton = button;
  // Forgetting the old key makes the refresh below see a change, so a newly bound button gets its
  // text even when the connection is the same as before.
  _playGamesLabelKey = {};
  BindRuntimeClick(button, [this] { HandleClick(); });
  RefreshPlayGamesButton();
}

void PlayGamesButton::RefreshPlayGamesButton() {
  if (!_playGamesButton) return;
  const GooglePlayService* service = Service();
  SetInteractable(_playGamesButton, service && !service->IsBusy() && !IsAnotherSheetOpen());

  const std::string_view key = LabelKeyFor(service ? service->Connection() : PlayGamesConnection::Unsupported);
  // The exchange stores the new key and returns the old one in a single step. The view can be kept
  // between frames because LabelKeyFor returns string literals, which outlive the button.
  if (std::exchange(_playGamesLabelKey, key) != key) SetTextKey(FindLabel(_playGamesButton), key);
}

GooglePlayService* PlayGamesButton::Service() const {
  // Support and session are tested first, so Game() is reached only once both hold.
  return GooglePlayService::IsSupported() && Ui().Session() ? Game().GetNode().Get<GooglePlayService>() : nullptr;
}

void PlayGamesButton::HandleClick() {
  GooglePlayService* service = Service();
  if (!service) return;

  if (service->Connection() != PlayGamesConnection::Connected) {
    service->Authenticate(true);
    RefreshPlayGamesButton();
    return;
  }
  // The result may arrive after the screen has closed, so the callback holds a screen handle
  // instead of this and tests it before use. A false return from the call shows the busy toast; a
  // false passed to the callback shows the failure toast.
  const bool asked = service->ShowAchievements([ui = ScreenHandle(Ui())](bool opened) {
    if (!opened && ui && ui->Host().IsActiveAndEnabled()) ui->ShowToast("UI.PlayGames.AchievementsFailed", Muted);
  });
  if (!asked) Ui().ShowToast("UI.PlayGames.Busy", Muted);
}

}  // namespace cindervale::ui
