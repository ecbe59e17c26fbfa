#pragma once

#include <string>
#include <string_view>

#include "engine/io/preferences.h"
#include "publisher/sdk/nauvo_sdk.h"

namespace cindervale::publisher {

/// A count that lives in the preferences, 0 on a fresh install.
struct StoredCount {
  std::string_view key;

  int Get() const { return Preferences::GetInt(key); }
  void Set(int value) const { Preferences::SetInt(key, value); }
  /// Answers the new count.
  int Increment() const;
};

/// A moment of play time that lives in the preferences, 0 on a fresh install.
struct PlayTimeMark {
  std::string_view key;

  float Get() const { return Preferences::GetFloat(key); }
  void SetToNow() const;
  float SecondsSince() const;
};

/// What the SDK knows of the player, from this run and from earlier ones.
struct NauvoSdk::Context {
  /// The running number of the round last started.
  static constexpr StoredCount Stage{"nauvoSdk.stage"};
  static constexpr StoredCount TutorialStage{"nauvoSdk.tutorial_stage"};
  /// Starts that passed the dependency check.
  static constexpr StoredCount Session{"nauvoSdk.session"};
  static int AccountLevel() { return Preferences::GetInt("nauvoSdk.account_lv"); }

  /// Seconds over all runs, and in this one. Not floats: those stop gaining a frame's time within a week of play.
  static inline double PlayTime = 0;
  static inline double SessionPlayTime = 0;

  static inline bool ShowBannerAdsOnInitialized = true;
  static inline int LastISPlacementId = 0;
  static inline std::string LastISPlacementName;
  static inline int LastRVPlacementId = 0;
  static inline std::string LastRVPlacementName;
  static inline bool NotificationAgreed = false;

  /// What is in memory; the preferences stay.
  static void Reset();
};

}  // namespace cindervale::publisher
