#include <benchmark/benchmark.h>

#include "content/shared/player_progress.h"
#include "content/soft_launch_content.h"
#include "playtest/scratch_folder.h"
#include "playtest/simulation.h"

namespace cindervale::playtest {
namespace {

/// A damaged save whose weapons all have the same id: each must be given a new one.
PlayerProgress SharedIds(int weapons) {
  PlayerProgress progress;
  progress.SchemaVersion = PlayerProgress::CurrentSchemaVersion;
  const int definition = SoftLaunchContent::GetWeapon(WeaponKind::Single, WeaponGrade::D).Id;
  progress.Weapons.assign(static_cast<std::size_t>(weapons), {.InstanceId = 0, .DefinitionId = definition});
  return progress;
}

/// One iteration normalises one such save.
void NormalizeSharedIds(benchmark::State& state) {
  const ScratchFolder folder;
  const Simulation game({.launch = {.dataFolder = folder.Path()}});
  const PlayerProgress damaged = SharedIds(static_cast<int>(state.range(0)));
  for ([[maybe_unused]] auto round : state) {
    state.PauseTiming();
    PlayerProgress progress = damaged;
    state.ResumeTiming();
    progress.Normalize();
    benchmark::DoNotOptimize(progress.NextWeaponInstanceId);
  }
  state.SetComplexityN(state.range(0));
}

BENCHMARK(NormalizeSharedIds)->RangeMultiplier(10)->Range(1'000, 100'000)->Unit(benchmark::kMillisecond)->Complexity();

}  // namespace
}  // namespace cindervale::playtest
