#include <string>

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include "content/save/progress_json.h"
#include "content/shared/player_progress.h"
#include "engine/core/json.h"
#include "engine/scene/repetition.h"
#include "playtest/scratch_folder.h"
#include "playtest/simulation.h"

namespace cindervale::playtest {
namespace {

/// One object of as many members, each a short name and a number, as a save or a reply carries them.
std::string ObjectOf(int members, std::string_view prefix) {
  std::string text = "{";
  for (int member = 0; member < members; ++member) {
    if (member > 0) text += ",";
    text.append("\"").append(prefix).append(std::to_string(member)).append("\":").append(std::to_string(member));
  }
  return text + "}";
}

/// One iteration reads one such object.
void ParseJsonMembers(benchmark::State& state) {
  const std::string text = ObjectOf(static_cast<int>(state.range(0)), "Member");
  for ([[maybe_unused]] auto round : state) benchmark::DoNotOptimize(ParseJson(text));
  state.SetComplexityN(state.range(0));
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}

/// One iteration reads and repairs a save that carries that many members it does not know, as the game does at start.
void ReadSaveWithUnknownMembers(benchmark::State& state) {
  const ScratchFolder folder;
  const Simulation game({.launch = {.dataFolder = folder.Path()}});
  PlayerProgress progress;
  progress.Normalize();
  std::string text = WriteProgressJson(progress);
  text.pop_back();
  text += "," + ObjectOf(static_cast<int>(state.range(0)), "Old").substr(1);
  for ([[maybe_unused]] auto round : state) {
    std::optional<PlayerProgress> read = ReadProgressJson(text);
    read->Normalize();
    benchmark::DoNotOptimize(read->NextWeaponInstanceId);
  }
  state.SetComplexityN(state.range(0));
  state.counters["bytes"] = static_cast<double>(text.size());
}

/// One iteration fills in a template's texts, each naming one of as many variables.
void ExpandManyVariables(benchmark::State& state) {
  const auto count = static_cast<int>(state.range(0));
  std::string texts;
  for (int variable = 0; variable < count; ++variable)
    texts += (variable > 0 ? ",\"${v" : "\"${v") + std::to_string(variable) + "}\"";
  const Json node = ParseJson(R"({"each": [)" + ObjectOf(count, "v") + R"(], "texts": [)" + texts + "]}");
  for ([[maybe_unused]] auto round : state) benchmark::DoNotOptimize(ExpandRepetition(JsonReader(node, "")));
  state.SetComplexityN(state.range(0));
}

BENCHMARK(ParseJsonMembers)->Arg(5'000)->Arg(20'000)->Arg(80'000)->Unit(benchmark::kMillisecond)->Complexity();
BENCHMARK(ReadSaveWithUnknownMembers)
    ->Arg(5'000)
    ->Arg(20'000)
    ->Arg(80'000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity();
BENCHMARK(ExpandManyVariables)->Arg(5'000)->Arg(20'000)->Arg(80'000)->Unit(benchmark::kMillisecond)->Complexity();

}  // namespace
}  // namespace cindervale::playtest
