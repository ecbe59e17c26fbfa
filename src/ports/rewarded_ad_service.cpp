/*
 * Puts one rewarded ad request at a time through the installed player. Show turns a request away
 * while another is in flight or the player is not ready; otherwise it opens the slot, announces
 * the ad and starts the player. The player's answer, a failed start and a change of player all end
 * in Settle with a revision, so only the first of them has an effect.
 */
#include "ports/rewarded_ad_service.h"

#include "engine/core/application.h"
#include "engine/core/format.h"
#include "ports/publisher_analytics.h"
#include "ports/request_slot.h"

namespace cindervale::session {
namespace {

IRewardedAdPlayer* installedPlayer = nullptr;
RequestSlot request;
RewardedAdPlacement requestedPlacement{};

void Settle(RequestSlot::Revision revision, bool granted) {
  // The slot is emptied first and the callback runs last, so the callback may call Show again;
  // requestedPlacement, which that would overwrite, has been recorded by then.
  const auto completed = request.Close(revision);
  if (!completed) return;

  RewardedAdService::ShowingChanged.Raise(false);
  PublisherAnalytics::RecordDiagnostic(
      "reward_service_settled",
      Format("placement={0}; granted={1}", ToString(requestedPlacement), granted ? "True" : "False"));
  CompleteSafely(*completed, granted);
}

}  // namespace

std::string ToString(RewardedAdPlacement placement) {
  switch (placement) {
    case RewardedAdPlacement::AttackBuff:
      return "AttackBuff";
    case RewardedAdPlacement::IncomeBuff:
      return "IncomeBuff";
    case RewardedAdPlacement::ChallengeBonus:
      return "ChallengeBonus";
    case RewardedAdPlacement::RebirthBonus:
      return "RebirthBonus";
  }
  // Reached only by a number cast to the enum without a member of its own: 7 gives "7".
  return std::to_string(static_cast<int>(placement));
}

void RewardedAdService::Install(IRewardedAdPlayer* player) {
  if (std::exchange(installedPlayer, player) != player) Settle(request.Current(), false);
}

void RewardedAdService::Uninstall(IRewardedAdPlayer* player) {
  if (player == installedPlayer) Install(nullptr);
}

bool RewardedAdService::IsRequestInFlight() { return request.IsInFlight(); }

bool RewardedAdService::Show(RewardedAdPlacement placement, Completion completed) {
  PublisherAnalytics::RecordDiagnostic("reward_service_requested", ToString(placement));
  if (request.IsInFlight()) {
    PublisherAnalytics::RecordDiagnostic("reward_service_rejected", "request_in_flight");
    return CompleteSafely(completed, false);
  }

  IRewardedAdPlayer* const player = installedPlayer;
  if (!player) {
    PublisherAnalytics::RecordDiagnostic("reward_service_no_player", "");
    return CompleteSafely(completed, Application::Current().isEditor);
  }
  if (!AskSafely([&] { return player->IsReady(); })) return CompleteSafely(completed, false);

  // Everything is set before the player starts, because it may answer from within its own Show;
  // Settle then finds the slot open and records the right placement.
  const auto revision = request.Open(std::move(completed));
  requestedPlacement = placement;
  ShowingChanged.Raise(true);

  const auto settle = [revision](bool granted) { Settle(revision, granted); };
  const bool began = Guarded([&] { player->Show(placement, settle); });
  // Has no effect if the player answered before it failed.
  if (!began) settle(false);
  return began;
}

void RewardedAdService::ResetState() {
  installedPlayer = nullptr;
  request.Close(request.Current());
  // The dropped request will not pass through Settle, so listeners are told here that no ad is
  // showing, even if none was.
  ShowingChanged.Raise(false);
}

}  // namespace cindervale::session
