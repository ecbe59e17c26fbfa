/*
 * Passes a request for the privacy form to the installed presenter and brings the answer back to
 * the main thread. ShowPrivacyChoices opens the slot and gives the presenter a callback bound to
 * that request's revision. The callback, a failed start or a change of presenter can each end the
 * request; the first takes the completion out of the slot, and the others find nothing.
 */
#include "ports/privacy_center_service.h"

#include <atomic>
#include <memory>

#include "engine/core/application.h"
#include "engine/core/main_thread.h"
#include "ports/product_settings.h"
#include "ports/request_slot.h"

namespace cindervale::session {
namespace {

IPrivacyChoicesPresenter* installedPresenter = nullptr;
RequestSlot request;

void Settle(RequestSlot::Revision revision, bool succeeded) {
  if (const auto completed = request.Close(revision)) CompleteSafely(*completed, succeeded);
}

/// Only the first answer counts, even if a later one reaches the main thread sooner.
Completion SettleFromAnyThread(RequestSlot::Revision revision) {
  return [revision, received = std::make_shared<std::atomic<bool>>()](bool succeeded) {
    // The flag is shared so that copies of the callback agree on who was first. If true arrives on
    // a worker thread and false on the main thread before the post has run, the false is dropped
    // and true is still delivered.
    if (received->exchange(true)) return;
    if (MainThread::IsCurrent()) return Settle(revision, succeeded);
    MainThread::Post([revision, succeeded] { Settle(revision, succeeded); });
  };
}

}  // namespace

void PrivacyCenterService::Install(IPrivacyChoicesPresenter* presenter) {
  // Installing the same presenter again leaves its request running.
  if (std::exchange(installedPresenter, presenter) != presenter) Settle(request.Current(), false);
}

void PrivacyCenterService::Uninstall(IPrivacyChoicesPresenter* presenter) {
  if (presenter == installedPresenter) Install(nullptr);
}

bool PrivacyCenterService::IsRequestInFlight() { return request.IsInFlight(); }

bool PrivacyCenterService::CanShowPrivacyChoices() {
  return installedPresenter && !request.IsInFlight() &&
         AskSafely([] { return installedPresenter->IsPrivacyChoicesAvailable(); });
}

bool PrivacyCenterService::ShowPrivacyChoices(Completion completed) {
  IPrivacyChoicesPresenter* const presenter = installedPresenter;
  if (!CanShowPrivacyChoices()) return CompleteSafely(completed, false);

  const auto revision = request.Open(std::move(completed));
  const bool began = Guarded([&] { presenter->ShowPrivacyChoices(SettleFromAnyThread(revision)); });
  // Has no effect if the presenter answered on this thread before it failed, as the slot is closed
  // by then.
  if (!began) Settle(revision, false);
  return began;
}

void PrivacyCenterService::OpenPrivacyPolicy() {
  Guarded([] {
    const std::string& url = ProductSettings::Current().PrivacyPolicyUrl;
    if (url.empty()) return Log::Warning("[Privacy] The privacy policy's address is not set.");
    Application::Current().openUrl(url);
  });
}

void PrivacyCenterService::ResetState() {
  installedPresenter = nullptr;
  // The revision is kept, so if request 4 is dropped here the next one is 5, and a late answer to
  // 4 cannot settle it.
  request.Close(request.Current());
}

}  // namespace cindervale::session
