#include <benchmark/benchmark.h>

#include "content/soft_launch_content.h"
#include "engine/scene/scene.h"
#include "playtest/scratch_folder.h"
#include "playtest/simulation.h"
#include "session/cindervale_game.h"
#include "session/rounds/crowd_formation.h"
#include "session/session_features.h"

namespace cindervale::playtest {
namespace {

/// One iteration puts a crowd of that many on the field in one frame, as a challenge does, and plays that frame and
/// the next. Taking the crowd away again is not timed.
void SpawnCrowd(benchmark::State& state) {
  const ScratchFolder folder;
  Simulation simulation({.launch = {.dataFolder = folder.Path(), .language = "en"}});
  SessionFeatures& features = Scene::Find<CindervaleGame>()->Features();
  const int crowd = static_cast<int>(state.range(0));

  for ([[maybe_unused]] auto round : state) {
    features.spawner.PlaceWaveBeyondCrest();
    for (int i = 0; i < crowd; ++i) {
      const Vec2 point = RollGridPoint(i);
      EnemySpawn spawn = features.spawner.RegularEnemy(i, true);
      spawn.X = point.x;
      spawn.Z = SoftLaunchContent::Rules().SpawnStartDepth + point.y;
      features.spawner.SpawnEnemy(spawn);
    }
    simulation.Step();
    simulation.Step();

    state.PauseTiming();
    features.rounds.ClearField();
    simulation.Step();
    state.ResumeTiming();
  }
  state.SetComplexityN(crowd);
}

BENCHMARK(SpawnCrowd)->Arg(20'000)->Arg(80'000)->Iterations(2)->Unit(benchmark::kMillisecond)->Complexity();

}  // namespace
}  // namespace cindervale::playtest
