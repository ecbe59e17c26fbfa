#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "ports/publisher_analytics.h"
#include "publisher/layer.h"

namespace cindervale::publisher {

/// Joins the game's analytics hub to the publisher's SDK, so that neither knows the other. It holds back what comes
/// before the SDK is ready, and opens the advertising gate when it is.
class NauvoPublisherBootstrap final : public Component, public IPurchaseReporter {
 public:
  /// A load hook before the first scene: closes the advertising gate if there is going to be an SDK to open it.
  static void PrepareAdvertising();
  /// A load hook after the first scene: makes the SDK, with this component beside it.
  static void Bootstrap();

  bool ReportPurchase(const PublisherPurchaseRecord& purchase) override { return OnPurchase(purchase); }

 private:
  void OnWake() override;
  void OnStart() override;
  void OnQuit() override { OnRoundEnded("quit"); }
  void OnDestroy() override;

  void OnInitialized();
  void OnRoundStarted(int stage, int round);
  void OnRoundEnded(std::string_view result);
  void OnTutorialCompleted(int id, std::string_view name);
  static bool OnPurchase(const PublisherPurchaseRecord& purchase);

  /// A round's start was sent, and its end not yet.
  bool _trackedRound = false;
  /// The latest name of each id, in the order the ids first came.
  std::vector<std::pair<int, std::string>> _pendingTutorials;
  std::vector<ScopedSubscription> _subscriptions;
};

}  // namespace cindervale::publisher
