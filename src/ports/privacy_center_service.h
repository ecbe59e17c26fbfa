#pragma once

#include "ports/completion.h"

namespace cindervale::session {

class IPrivacyChoicesPresenter {
 public:
  virtual bool IsPrivacyChoicesAvailable() const = 0;
  /// May complete on any thread.
  virtual void ShowPrivacyChoices(Completion completed) = 0;

 protected:
  ~IPrivacyChoicesPresenter() = default;
};

/// Shows the ad network's privacy choices, one request at a time. For the main thread, where it also completes,
/// exactly once.
class PrivacyCenterService {
 public:
  /// The presenter uninstalls itself before it dies. Replacing or removing one fails its request.
  static void Install(IPrivacyChoicesPresenter* presenter);
  static void Uninstall(IPrivacyChoicesPresenter* presenter);

  static bool IsRequestInFlight();
  static bool CanShowPrivacyChoices();
  /// False when no form was opened; it has then completed already.
  static bool ShowPrivacyChoices(Completion completed);
  /// In the system's browser.
  static void OpenPrivacyPolicy();

  /// Forgets the presenter, and drops a request without completing it.
  static void ResetState();
};

}  // namespace cindervale::session
