/*
 * Runs a rewarded request for a button, sharing one record between the call and its completion so
 * that an answer can be handled even after the call has returned.
 */
#include "ui/popups/rewarded_request.h"

#include <memory>
#include <utility>

#include "ui/screen/screen.h"
#include "ui/screen/widget_access.h"

namespace cindervale::ui {
namespace {

struct RequestInFlight {
  ScreenHandle ui;
  Handle<Button> button;
  Handle<Button> companion;
  PopupId originPopup;
  int originPopupRevision;
  bool settled = false;

  void SetButtonsInteractable(bool interactable) const {
    SetInteractable(button, interactable);
    SetInteractable(companion, interactable);
  }

  // Only the first answer counts: a request that completes and then returns false is not settled
  // twice.
  void Settle(bool succeeded) {
    if (std::exchange(settled, true)) return;
    SetButtonsInteractable(true);
    // The id alone would also match the same popup closed and opened again, hence the revision.
    const bool sameOpening = ui && ui->ActivePopup() == originPopup && ui->PopupRevision() == originPopupRevision;
    if (succeeded && sameOpening) ui->ClosePopup();
  }
};

}  // namespace

void RunRewardedUiRequest(IScreen& ui, const Handle<Button>& button, const RewardedRequest& request,
                          const Handle<Button>& companionButton) {
  if (!button || !request || !button->IsInteractableSelf()) return;

  const auto flight = std::make_shared<RequestInFlight>(
      RequestInFlight{ScreenHandle(ui), button, companionButton, ui.ActivePopup(), ui.PopupRevision()});
  flight->SetButtonsInteractable(false);
  if (!request([flight](bool succeeded) { flight->Settle(succeeded); })) flight->Settle(false);
}

}  // namespace cindervale::ui
