#pragma once

#include "engine/scene/component.h"
#include "publisher/sdk/nauvo_context.h"

namespace cindervale::publisher {

/// Keeps `NauvoSdk::Context::PlayTime` running from `Initialize` on, and stores it whenever the player leaves.
class NauvoPlayTimer final : public Component {
 public:
  static constexpr std::string_view KEY_TIMER = "nauvoSdk.playTimer";

  void Initialize();

 private:
  void OnUpdate() override;
  void OnFocus(bool focused) override { OnPresenceChanged(focused); }
  void OnPause(bool paused) override { OnPresenceChanged(!paused); }
  void OnQuit() override { OnPresenceChanged(false); }
  void OnPresenceChanged(bool present);

  bool _skipFrame = false;
  bool _initialized = false;
};

/// Sends one event for each minute of play time.
class NauvoTimeSpentLogger {
 public:
  static constexpr StoredCount MinutesPassed{"nauvoSdk.minutes_passed"};
  static constexpr PlayTimeMark LastTimeSpent{"nauvoSdk.last_time_spent"};

  void Initialize() { NauvoSdk::StartCoroutineByInstance(ReportEachMinute()); }

 private:
  static Routine ReportEachMinute();
};

}  // namespace cindervale::publisher
