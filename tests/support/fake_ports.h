/*
 * Stands in for ads, privacy choices and the store with requests that stay open until the test
 * gives the result, and for purchase reports, which are answered at once. The shared base can
 * throw either when asked whether it is ready or when given a request, and the derived types build
 * their port's methods on those two steps. One completion is kept, so a newer request replaces an
 * older one.
 */
#pragma once

#include <stdexcept>
#include <utility>
#include <vector>

#include "content/shared/publisher_purchase_record.h"
#include "ports/in_app_purchase_service.h"
#include "ports/privacy_center_service.h"
#include "ports/publisher_analytics.h"
#include "ports/rewarded_ad_service.h"

namespace cindervale::test {

/// An outside service that keeps each request open until the test answers it.
struct FakeService {
  bool ready = true;
  bool throwsWhenAsked = false;
  bool throwsWhenRequested = false;
  int requests = 0;

  /// Answers the last request, as often as it is called.
  void Answer(bool result) const {
    // A copy, because the answer may bring the next request.
    const session::Completion completed = _completed;
    completed(result);
  }

 protected:
  bool Ready() const {
    if (throwsWhenAsked) throw std::runtime_error("asked");
    return ready;
  }

  void Take(session::Completion completed) {
    ++requests;
    _completed = std::move(completed);
    // Thrown after the request is counted and its completion kept, so a test can still answer a
    // request whose call failed.
    if (throwsWhenRequested) throw std::runtime_error("requested");
  }

 private:
  session::Completion _completed;
};

struct FakeAdPlayer final : FakeService, session::IRewardedAdPlayer {
  bool IsReady() const override { return Ready(); }
  void Show(session::RewardedAdPlacement, session::Completion completed) override { Take(std::move(completed)); }
};

struct FakePrivacyPresenter final : FakeService, session::IPrivacyChoicesPresenter {
  bool IsPrivacyChoicesAvailable() const override { return Ready(); }
  void ShowPrivacyChoices(session::Completion completed) override { Take(std::move(completed)); }
};

struct FakeStore final : FakeService, session::IInAppPurchasePlayer, session::IInAppPurchaseConfirmationPlayer {
  std::vector<session::LocalProductId> confirmed;

  bool IsReady() const override { return Ready(); }
  std::string GetLocalizedPrice(session::LocalProductId) const override { return "₩2,500"; }
  void TryPurchase(session::LocalProductId, session::Completion completed) override { Take(std::move(completed)); }
  void ConfirmPurchase(session::LocalProductId productId) override { confirmed.push_back(productId); }
};

struct FakePurchaseReporter final : FakeService, session::IPurchaseReporter {
  std::vector<std::string> reported;

  bool ReportPurchase(const content::PublisherPurchaseRecord& purchase) override {
    // Notes the purchase only when the answer below is true. With `throwsWhenAsked` it throws
    // here, and nothing is noted.
    if (Ready()) reported.push_back(purchase.TransactionId);
    return ready;
  }
};

/// Collects the results of completions.
struct Outcomes : std::vector<bool> {
  session::Completion Listener() {
    // The completion points to this object, which must therefore stay in place and outlive the
    // requests it listens to.
    return [this](bool result) { push_back(result); };
  }
};

}  // namespace cindervale::test
