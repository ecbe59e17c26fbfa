/*
 * Times single frames of a late-stage fight, with the HUD or the weapons popup up, drawn or
 * undrawn. Before the timed loop begins, `EndlessFight` starts a simulation in a scratch folder,
 * arms the player, warms the fight up and opens the popup asked for. Each timed step then refills
 * the crowd and plays one frame, so the load stays level from the first iteration to the last. The
 * simulation's own statistics and the kills are attached as counters afterwards.
 */
#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include "content/shared/player_progress.h"
#include "content/soft_launch_content.h"
#include "engine/core/random.h"
#include "engine/scene/scene.h"
#include "playtest/scratch_folder.h"
#include "playtest/simulation.h"
#include "session/cindervale_game.h"
#include "session/session_features.h"
#include "ui/shell/document_fidelity_ui.h"

namespace cindervale::playtest {
namespace {

using ui::PopupId;

constexpr int LateStage = 20;
/// Fast fire, and damage at which an enemy of that stage takes several hits.
constexpr int FireRateLevel = 100;
constexpr int AttackLevel = 102;
/// The formation, a row of its trail and a boss.
constexpr int FullRoad = 34;
/// Long enough to reach the crowd and fill the effect pools.
constexpr double WarmUpSeconds = 15;
constexpr double SettleSeconds = 0.5;

/// The whole game in a late stage, in a fight that never ends: three top guns, and a crowd whose fallen are replaced.
class EndlessFight {
 public:
  EndlessFight(int crowd, PopupId popup, bool draw)
      : _crowd(crowd),
        _simulation({.launch = {.dataFolder = _folder.Path(), .language = "en"}}),
        _game(*Scene::Find<CindervaleGame>()) {
    Arm(_game.Progress());
    // The simulation is already running when `Arm` changes the progress, so the game has to take
    // up the new record before the warm-up.
    _game.Features().options.ResumeFromRecord();
    Fight(WarmUpSeconds);

    auto& screen = *Scene::Find<ui::DocumentFidelityUI>();
    popup == PopupId::None ? screen.ClosePopup() : screen.ShowPopup(popup);
    // Drawing starts only now, so the long warm-up costs no drawing even in the drawn runs.
    _simulation.DrawEveryFrame(draw);
    // The first frames drawn compile the shaders and fill the atlas.
    Fight(SettleSeconds);
    // The result is dropped on purpose: what was gathered until now belongs to the warm-up, not to
    // the report.
    _simulation.TakeStats();
  }

  void Step() {
    Reinforce();
    _simulation.Step();
  }

  int Kills() const { return _game.Features().state.Round.Kills; }
  Json Report() { return _simulation.TakeStats().Report(); }

 private:
  static void Arm(PlayerProgress& progress) {
    progress.Stage = LateStage;
    progress.AttackLevel = AttackLevel;
    progress.FireRateLevel = FireRateLevel;
    progress.HasCompletedEarlyTutorial = true;
    progress.RecordBestProgress();

    int slot = 0;
    for (const WeaponKind kind : {WeaponKind::Shotgun, WeaponKind::Piercing, WeaponKind::Explosive}) {
      const int id = progress.AddWeapon(SoftLaunchContent::GetWeapon(kind, WeaponGrade::S).Id);
      // An equipped weapon gives up its bag cell, so the loop below fills the whole bag with
      // rolled ones.
      progress.ClearWeaponBagCellOf(id);
      progress.EquippedWeaponIds[slot++] = id;
    }
    while (progress.HasWeaponBagRoom()) progress.AddWeapon(SoftLaunchContent::RollWeapon(Random::Value()).Id);
  }

  void Fight(double seconds) {
    for (auto frames = Simulation::FramesIn(seconds); frames > 0; --frames) Step();
  }

  // Puts the round's time back to its full duration and refills the crowd, once before every
  // frame. The loop counts on `SpawnEnemy` adding to `Enemies` at once.
  void Reinforce() {
    SessionFeatures& features = _game.Features();
    features.state.Round.Time = _game.RoundDuration();
    while (std::ssize(*features.state.Enemies) < _crowd) {
      EnemySpawn spawn = features.spawner.RegularEnemy(_spawned++);
      spawn.X = Random::Range(-4.0, 4.0);
      // Lands 9 to 20 ahead of the player once the wave's offset is taken off: a player at 100, a
      // draw of 10 and an offset of 30 give 80.
      spawn.Z = _game.PlayerDepth() + Random::Range(9.0, 20.0) - features.spawner.WaveDepthOffset();
      features.spawner.SpawnEnemy(spawn);
    }
  }

  // The order of these members matters: the simulation needs the folder's path, and the game can
  // be found only once the simulation has made it. They are destroyed backwards, so the folder
  // outlives the simulation.
  int _crowd;
  int _spawned = 0;
  ScratchFolder _folder;
  Simulation _simulation;
  CindervaleGame& _game;
};

/// One iteration is one frame.
void Fight(benchmark::State& state, PopupId popup, bool draw) {
  EndlessFight fight(static_cast<int>(state.range(0)), popup, draw);
  const int killsBefore = fight.Kills();
  for ([[maybe_unused]] auto frame : state) fight.Step();

  const Json report = fight.Report();
  for (const auto& [name, figure] : report.items()) {
    if (figure != 0 && name != "frames") state.counters[name] = figure.get<double>();
  }
  state.counters["kills"] = fight.Kills() - killsBefore;
  state.SetComplexityN(state.range(0));
}

void Undrawn(benchmark::internal::Benchmark* run) { run->Iterations(3600)->Unit(benchmark::kMicrosecond); }
// Counts the processor time of the whole process, so that work on other threads while drawing
// shows up too.
void Drawn(benchmark::internal::Benchmark* run) {
  run->Iterations(300)->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond);
}

BENCHMARK_CAPTURE(Fight, Hud, PopupId::None, false)->Apply(Undrawn)->Arg(FullRoad);
BENCHMARK_CAPTURE(Fight, Popup, PopupId::Weapons, false)->Apply(Undrawn)->Arg(FullRoad);
// Crowds of 25, 100, 175, 250, 325 and 400, to which the growth of the cost is fitted.
BENCHMARK_CAPTURE(Fight, Growth, PopupId::None, false)->Apply(Undrawn)->DenseRange(25, 400, 75)->Complexity();
BENCHMARK_CAPTURE(Fight, DrawnHud, PopupId::None, true)->Apply(Drawn)->Arg(FullRoad);
BENCHMARK_CAPTURE(Fight, DrawnPopup, PopupId::Weapons, true)->Apply(Drawn)->Arg(FullRoad);

}  // namespace
}  // namespace cindervale::playtest
