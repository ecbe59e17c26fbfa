/*
 * Drives a simulation with random gestures until the given span of unscaled time is over. Each
 * turn looks up the reachable controls afresh, since the last gesture may have changed the screen,
 * then acts on a point and pauses.
 */
#include "playtest/monkey.h"

#include "engine/core/time.h"
#include "playtest/screen_probe.h"

namespace cindervale::playtest {
namespace {

constexpr float ChanceOfAControl = 0.8f;
constexpr double LongestHold = 1.5;
constexpr double LongestPause = 0.5;

Vec2 PickPoint(RandomSource& random, const std::vector<Vec2>& controls) {
  // One pick in five, or each pick when there are no controls, falls anywhere on the screen.
  if (!controls.empty() && random.Value() < ChanceOfAControl) {
    return controls[random.Below(static_cast<std::uint32_t>(controls.size()))];
  }
  return Vec2{random.Value(), random.Value()} * Screen::Current().Size();
}

}  // namespace

void MonkeyAround(Simulation& simulation, RandomSource& random, double seconds) {
  // Checked between turns, so the last gesture and its pause may run past the end.
  for (const double end = Time::UnscaledNow() + seconds; Time::UnscaledNow() < end;) {
    const std::vector<Vec2> controls = ReachableControls();
    const Vec2 point = PickPoint(random, controls);
    const int percent = random.Range(0, 100);

    // Below 68 it taps, from 68 to 77 holds, from 78 to 92 drags, and from 93 presses back.
    if (percent < 68) {
      simulation.Tap(point);
    } else if (percent < 78) {
      simulation.Hold(point, random.Range(0.0, LongestHold));
    } else if (percent < 93) {
      simulation.Drag(point, PickPoint(random, controls));
    } else {
      simulation.PressBack();
    }
    simulation.Wait(random.Range(0.0, LongestPause));
  }
}

}  // namespace cindervale::playtest
