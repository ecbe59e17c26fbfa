#pragma once

#include <string>

#include "engine/core/event.h"
#include "ports/completion.h"

namespace cindervale::session {

enum class RewardedAdPlacement : int { AttackBuff, IncomeBuff, ChallengeBonus, RebirthBonus };

/// The member's name, or its number for any other value.
std::string ToString(RewardedAdPlacement placement);

class IRewardedAdPlayer {
 public:
  virtual bool IsReady() const = 0;
  /// Completes on the main thread, with true when the reward was earned.
  virtual void Show(RewardedAdPlacement placement, Completion completed) = 0;

 protected:
  ~IRewardedAdPlayer() = default;
};

/// Shows one rewarded ad at a time through the installed player, and tells the caller exactly once how it went.
/// For the main thread.
class RewardedAdService {
 public:
  /// An ad has taken over the screen and the speakers, or has given them back.
  static inline Event<bool /*showing*/> ShowingChanged;

  /// The player uninstalls itself before it dies. Replacing or removing one fails its request.
  static void Install(IRewardedAdPlayer* player);
  static void Uninstall(IRewardedAdPlayer* player);

  static bool IsRequestInFlight();
  /// False when no ad began; it has then completed already. In an authoring tool, having no player grants at once.
  static bool Show(RewardedAdPlacement placement, Completion completed);

  /// Forgets the player, and drops a request without completing it.
  static void ResetState();
};

}  // namespace cindervale::session
