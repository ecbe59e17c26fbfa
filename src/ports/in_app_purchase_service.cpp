/*
 * Keeps one installed store and one purchase request behind a single mutex. TryPurchase checks the
 * store, opens the request and hands the store a callback that closes it again; a replaced or
 * removed store closes it too. Whoever closes the request takes its completion out under the lock
 * and answers it after the lock is released. The store itself is asked through a copied pointer
 * without the lock, so its answers are checked against the shared state again before they count.
 */
#include "ports/in_app_purchase_service.h"

#include <mutex>

#include "ports/request_slot.h"

namespace cindervale::session {
namespace {

std::mutex gate;
IInAppPurchasePlayer* installedPlayer = nullptr;
RequestSlot request;

// The mutex is not recursive, so an action must not call Locked or anything that does.
template <class Action>
auto Locked(Action action) {
  const std::scoped_lock lock(gate);
  return action();
}

IInAppPurchasePlayer* CurrentPlayer() {
  return Locked([] { return installedPlayer; });
}

bool ReadReady(const IInAppPurchasePlayer* player) {
  return player && AskSafely([&] { return player->IsReady(); });
}

/// Under the lock. Answers the callback of the request that the old player leaves behind.
std::optional<Completion> Replace(IInAppPurchasePlayer* player) {
  // Installing the same store again leaves its running request alone.
  if (std::exchange(installedPlayer, player) == player) return std::nullopt;
  return request.Close(request.Current());
}

void Complete(const std::optional<Completion>& completed, bool purchased) {
  if (completed) CompleteSafely(*completed, purchased);
}

}  // namespace

void InAppPurchaseService::Install(IInAppPurchasePlayer* player) {
  Complete(Locked([&] { return Replace(player); }), false);
}

void InAppPurchaseService::Uninstall(IInAppPurchasePlayer* player) {
  // A store that was already replaced no longer matches, so its late uninstall leaves the
  // successor in place.
  Complete(Locked([&] { return player == installedPlayer ? Replace(nullptr) : std::nullopt; }), false);
}

bool InAppPurchaseService::HasPlayer() { return CurrentPlayer() != nullptr; }

bool InAppPurchaseService::IsReady() {
  const IInAppPurchasePlayer* const player = CurrentPlayer();
  return ReadReady(player) && CurrentPlayer() == player;
}

bool InAppPurchaseService::IsPurchaseInFlight() {
  return Locked([] { return request.IsInFlight(); });
}

std::string InAppPurchaseService::GetLocalizedPrice(LocalProductId productId) {
  const IInAppPurchasePlayer* const player = CurrentPlayer();
  if (!ReadReady(player)) return {};

  std::string price;
  Guarded([&] { price = player->GetLocalizedPrice(productId); });
  return CurrentPlayer() == player ? price : std::string();
}

bool InAppPurchaseService::TryPurchase(LocalProductId productId, Completion completed) {
  IInAppPurchasePlayer* const player = CurrentPlayer();
  if (IsPurchaseInFlight() || !ReadReady(player)) return CompleteSafely(completed, false);

  // The store was asked outside the lock, so either answer may be stale by now.
  const auto revision = Locked([&]() -> std::optional<RequestSlot::Revision> {
    // Checked again under the lock that also covers Open: two threads may both get past the first
    // check, but only one opens the request.
    if (installedPlayer != player || request.IsInFlight()) return std::nullopt;
    return request.Open(completed);
  });
  if (!revision) return CompleteSafely(completed, false);

  // Holds the revision by value because the store may call it long after TryPurchase has returned.
  const auto settle = [revision = *revision](bool purchased) {
    Complete(Locked([&] { return request.Close(revision); }), purchased);
  };
  const bool began = Guarded([&] { player->TryPurchase(productId, settle); });
  if (!began) settle(false);
  return began;
}

void InAppPurchaseService::ConfirmPurchase(LocalProductId productId) {
  if (auto* const store = dynamic_cast<IInAppPurchaseConfirmationPlayer*>(CurrentPlayer())) {
    Guarded([&] { store->ConfirmPurchase(productId); });
  }
}

void InAppPurchaseService::ResetState() {
  // The dropped completion is returned out of the lock, so whatever it captured is destroyed after
  // the mutex is free.
  Locked([] { return Replace(nullptr); });
}

}  // namespace cindervale::session
