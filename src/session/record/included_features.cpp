/*
 * Switches on the included features in the record and reports whether anything differed, so a
 * second call on the same record returns false.
 */
#include "session/record/included_features.h"

#include <utility>

#include "content/feature_scope.h"
#include "ports/product_settings.h"

namespace cindervale::session {

bool GrantIncludedFeatures(PlayerProgress& progress) {
  if (!ProductSettings::Current().IncludePaidFeatures) return false;

  bool changed = false;
  // The exchange writes the value and hands back the old one for comparison; |= keeps an earlier
  // change from being lost when a later field already matches.
  const auto set = [&]<class T>(T& member, const T& value) { changed |= std::exchange(member, value) != value; };
  set(progress.PermanentBuffsUnlocked, true);
  set(progress.AutoGemUnlocked, true);
  set(progress.AutoUpgradeUnlocked, true);
  set(progress.MinePassPurchased, true);
  if (SoftLaunchFeatureScope::PostLaunchFeaturesEnabled()) {
    set(progress.SeasonVipPurchased, true);
    set(progress.SeasonVipSeasonId, progress.SeasonId);
  }
  return changed;
}

}  // namespace cindervale::session
