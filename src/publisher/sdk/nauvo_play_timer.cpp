#include "publisher/sdk/nauvo_play_timer.h"

#include <algorithm>

#include "engine/core/time.h"
#include "publisher/sdk/nauvo_events.h"

namespace cindervale::publisher {
namespace {

using Context = NauvoSdk::Context;

constexpr PlayTimeMark SavedPlayTime{NauvoPlayTimer::KEY_TIMER};
constexpr float ReportSeconds = 60;

}  // namespace

void NauvoPlayTimer::Initialize() {
  // The timer is stored less often than the marks, and must not fall behind a moment that was already reported.
  Context::PlayTime = std::max({0.0f, SavedPlayTime.Get(), NauvoSdk::Event::LastPlayStartTime.Get(),
                                NauvoSdk::Event::LastPlayEndTime.Get(), NauvoSdk::Event::LastTutorialEndTime.Get(),
                                NauvoTimeSpentLogger::LastTimeSpent.Get()});
  Context::SessionPlayTime = 0;
  _initialized = true;
}

void NauvoPlayTimer::OnUpdate() {
  if (!_initialized || std::exchange(_skipFrame, false)) return;
  Context::PlayTime += Time::UnscaledDelta();
  Context::SessionPlayTime += Time::UnscaledDelta();
}

void NauvoPlayTimer::OnPresenceChanged(bool present) {
  // The first frame after a return spans the whole absence.
  if (present) _skipFrame = true;
  if (!present && _initialized) SavedPlayTime.SetToNow();
}

Routine NauvoTimeSpentLogger::ReportEachMinute() {
  while (true) {
    if (LastTimeSpent.SecondsSince() >= ReportSeconds) {
      NauvoSdk::Event::LogTimeSpent(MinutesPassed.Increment());
      LastTimeSpent.SetToNow();
    }
    co_await NextFrame{};
  }
}

}  // namespace cindervale::publisher
