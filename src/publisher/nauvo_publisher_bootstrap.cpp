/*
 * Carries rounds, tutorials and purchases from the game's analytics hub to the SDK, and drops,
 * queues or looks them up again according to whether the SDK is ready. PrepareAdvertising and
 * Bootstrap run as load hooks and ask the same token question, so neither acts without a token.
 * Bootstrap adds the component to the SDK's own object; OnWake then subscribes it to the hub and
 * OnDestroy undoes that. OnInitialized is the turning point: it completes the advertising
 * configuration, sends the queued tutorials and reports a round already under way.
 */
#include "publisher/nauvo_publisher_bootstrap.h"

#include <algorithm>
#include <stdexcept>

#include "content/shared/publisher_purchase_record.h"
#include "content/soft_launch_content.h"
#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/io/resources.h"
#include "engine/scene/template.h"
#include "publisher/sdk/nauvo_diagnostics.h"
#include "publisher/sdk/nauvo_events.h"
#include "publisher/sdk/nauvo_remote_config.h"
#include "publisher/sdk/nauvo_sdk_configs.h"

namespace cindervale::publisher {
namespace {

bool IsTrackingConfigured() {
  const auto configs = NauvoSdkConfigs::Load();
  return configs && !IsBlank(configs->appToken);
}

/// The SDK counts rounds straight through, and calls each a stage.
int SdkStageOf(int stage, int round) {
  // Stages and rounds count from 1. With 10 rounds to a stage, stage 3 round 4 becomes 10 * (3 -
  // 1) + 4 = 24. The sum is done in 64 bits so that the range check sees the true number before it
  // is narrowed.
  const std::int64_t number = SoftLaunchContent::Rules().RoundsPerStage * (std::int64_t{stage} - 1) + round;
  if (!std::in_range<int>(number)) throw std::overflow_error("The round's number is too large to report.");
  return static_cast<int>(number);
}

Routine AskForTrackingAfterFirstFrame() {
  co_await NextFrame{};
  NauvoSdk::RequestAppTrackingAuthorizationOnTitleAsync();
}

}  // namespace

void NauvoPublisherBootstrap::PrepareAdvertising() {
  if (IsTrackingConfigured()) PublisherAnalytics::BeginAdvertisingConfiguration();
}

void NauvoPublisherBootstrap::Bootstrap() {
  if (!IsTrackingConfigured()) {
    return Log::Warning("[Publisher] Cindervale Adjust app token is missing; Nauvo tracking is inactive.");
  }
  const auto sdk = Resources::Find<Template>("CindervaleNauvoSdk");
  if (!sdk) return Log::Error("[Publisher] Nauvo SDK prefab is missing.");
  sdk->Instantiate(nullptr).Add<NauvoPublisherBootstrap>();
}

void NauvoPublisherBootstrap::OnWake() {
  const auto listen = [this](auto& event, auto handler) {
    // The bound handler keeps a bare pointer to this component, so no subscription may outlive it;
    // OnDestroy clears the list for that reason.
    _subscriptions.emplace_back(event.Subscribe(std::bind_front(handler, this)));
  };
  listen(NauvoSdk::OnInitialized, &NauvoPublisherBootstrap::OnInitialized);
  listen(PublisherAnalytics::RoundStarted, &NauvoPublisherBootstrap::OnRoundStarted);
  listen(PublisherAnalytics::RoundEnded, &NauvoPublisherBootstrap::OnRoundEnded);
  listen(PublisherAnalytics::TutorialCompleted, &NauvoPublisherBootstrap::OnTutorialCompleted);
  PublisherAnalytics::InstallPurchaseReporter(this);

  NauvoSdk::Event::BeginBootSession();
  NauvoSdk::Event::LogBootAppOpen();
}

void NauvoPublisherBootstrap::OnStart() { StartRoutine(AskForTrackingAfterFirstFrame()); }

void NauvoPublisherBootstrap::OnDestroy() {
  _subscriptions.clear();
  PublisherAnalytics::UninstallPurchaseReporter(this);
}

void NauvoPublisherBootstrap::OnInitialized() {
  PublisherAnalytics::CompleteAdvertisingConfiguration(NauvoSdk::RemoteConfig::Predefined::TEST_DEVICES_IDFA);
  // The queue is emptied before the loop starts, so OnTutorialCompleted can add to the member
  // without disturbing the list being walked.
  for (const auto& [id, name] : std::exchange(_pendingTutorials, {})) OnTutorialCompleted(id, name);
  // A round that starts too early is not queued, so the hub is asked for the current one. A round
  // that both began and ended before this point is not sent.
  if (PublisherAnalytics::HasActiveRound()) OnRoundStarted(PublisherAnalytics::Stage(), PublisherAnalytics::Round());
}

void NauvoPublisherBootstrap::OnRoundStarted(int stage, int round) {
  if (!NauvoSdk::IsInitialized()) {
    return NauvoDiagnostics::Write("round_waiting_for_sdk", Format("stage={0}; round={1}", stage, round));
  }
  Guarded([&] {
    // SdkStageOf may throw, and the flag is set only after the send, so a start that failed does
    // not mark the round as tracked.
    NauvoSdk::Event::LogPlayStart(SdkStageOf(stage, round), {std::to_string(stage), std::to_string(round), "main"});
    _trackedRound = true;
  });
}

void NauvoPublisherBootstrap::OnRoundEnded(std::string_view result) {
  if (!_trackedRound || !NauvoSdk::IsInitialized()) return;
  // Cleared before the send, so a second end for the same round, such as the one from OnQuit after
  // a normal finish, stops at the check above.
  _trackedRound = false;
  Guarded([&] { NauvoSdk::Event::LogPlayEnd(result); });
}

void NauvoPublisherBootstrap::OnTutorialCompleted(int id, std::string_view name) {
  if (NauvoSdk::IsInitialized()) return void(Guarded([&] { NauvoSdk::Event::LogTutorialEnd(id, name); }));

  // A repeated id keeps its place and takes the newer name: (1, a), (2, b), (1, c) leaves (1, c),
  // (2, b).
  const auto earlier = std::ranges::find_if(_pendingTutorials, [id](const auto& step) { return step.first == id; });
  if (earlier == _pendingTutorials.end()) {
    _pendingTutorials.emplace_back(id, name);
  } else {
    earlier->second = name;
  }
}

bool NauvoPublisherBootstrap::OnPurchase(const PublisherPurchaseRecord& purchase) {
  if (!NauvoSdk::IsInitialized()) return false;
  const auto configs = NauvoSdkConfigs::Load();
  // NauvoAdjust leaves the token check for this event to its caller, so a blank id is turned down
  // here. False tells the hub that nothing was submitted.
  if (!configs || IsBlank(configs->eventId_in_app_purchase)) return false;

  NauvoSdk::Event::LogIAP(purchase.Currency, purchase.Price, purchase.TransactionId, purchase.ProductId,
                          purchase.ItemName, purchase.IsTestPurchase);
  NauvoDiagnostics::Write("iap_event_submitted",
                          Format("product={0}; test={1}", purchase.ProductId, purchase.IsTestPurchase));
  return true;
}

}  // namespace cindervale::publisher
