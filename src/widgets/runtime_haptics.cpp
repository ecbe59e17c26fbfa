#include "widgets/runtime_haptics.h"

#include "engine/core/math.h"
#include "engine/core/time.h"

namespace cindervale::ui {
namespace {

constexpr double MinimumInterval = 0.08;

struct State {
  std::shared_ptr<HapticsDevice> device;
  double lastImpactAt = -Infinity;
} state;

}  // namespace

void RuntimeHaptics::PlayLightImpact() {
  if (Time::UnscaledNow() - state.lastImpactAt < MinimumInterval) return;
  state.lastImpactAt = Time::UnscaledNow();
  try {
    if (state.device) state.device->Tap();
  } catch (...) {
    // A tap that nobody felt is not worth a line in the log.
  }
}

void RuntimeHaptics::Install(std::shared_ptr<HapticsDevice> device) { state.device = std::move(device); }

void RuntimeHaptics::ResetStatics() { state = {}; }

}  // namespace cindervale::ui
