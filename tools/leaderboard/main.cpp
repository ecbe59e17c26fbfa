/*
 * Starts the leaderboard server from the command line and keeps it up until SIGINT or SIGTERM
 * arrives. Quit signals are blocked first, then the server is created, filled with rivals and
 * scripted failures, and the client configuration is written. The address is printed after all of
 * that, so a reader of the output can start the game at once.
 */
#include <csignal>
#include <iostream>

#include <CLI/CLI.hpp>

#include "engine/core/format.h"
#include "leaderboard/leaderboard_server.h"

namespace {

using cindervale::engine::Format;
using cindervale::fixture::Delivery;
using cindervale::fixture::LeaderboardServer;
using cindervale::fixture::ServerOptions;

void AddRivals(LeaderboardServer& server, int count) {
  constexpr const char* Names[] = {"나비", "Mochi", "치즈냥", "Pepper", "까망이", "Biscuit", "호랑이", "Tofu"};
  for (int i = 0; i < count; ++i) {
    // The number appended to the name keeps it distinct when the eight names repeat: index 8 gives
    // "나비9". Stages grow quadratically with integer division, so index 0 is at stage 1, round 1,
    // and index 44 at 1 + 1936 / 12 = 162, round 5.
    server.AddRival(Format("{0}{1}", Names[i % std::ssize(Names)], i + 1), 1 + i * i / 12, 1 + i % 5);
  }
}

/// The first `failed` loads of the ranking are answered 503, and the next `unanswered` are never answered at all.
void FailRankingLoads(LeaderboardServer& server, int failed, int unanswered) {
  constexpr char RanksPath[] = "/user/getvantorleaderboard";
  // The server uses replies for one path in the order they were queued, so the errors must be
  // scripted before the silences.
  for (int i = 0; i < failed; ++i) server.Script(RanksPath, {.Status = 503});
  for (int i = 0; i < unanswered; ++i) server.Script(RanksPath, {.How = Delivery::Never});
}

/// Must run before any thread starts, so that every thread leaves these signals to `sigwait`.
sigset_t BlockQuitSignals() {
  sigset_t signals;
  sigemptyset(&signals);
  sigaddset(&signals, SIGINT);
  sigaddset(&signals, SIGTERM);
  pthread_sigmask(SIG_BLOCK, &signals, nullptr);
  return signals;
}

}  // namespace

int main(int argc, char** argv) {
  std::string configFolder;
  ServerOptions options;
  int rivals = 45;
  int failedRanks = 0;
  int unansweredRanks = 0;

  CLI::App commandLine("A throwaway leaderboard on loopback, for trying the ranking popup.");
  commandLine.add_option("folder", configFolder, "Where to write the configuration for the game's --config")
      ->required();
  commandLine.add_option("--port", options.Port, "Default: any free one")->check(CLI::Range(0, 65535));
  commandLine.add_option("--rivals", rivals, "Made-up players to rank against")->check(CLI::Range(0, 999));
  commandLine.add_option("--fail-ranks", failedRanks, "Answer the first N ranking loads with an error")
      ->check(CLI::Range(0, 999));
  // At most 3, because each unanswered load holds one of the server's four workers and one must
  // stay free for other calls.
  commandLine
      .add_option("--ignore-ranks", unansweredRanks, "Then leave N ranking loads unanswered, for the game to time out")
      ->check(CLI::Range(0, 3));
  // Returns from main on a bad argument and also for --help, before a server exists.
  CLI11_PARSE(commandLine, argc, argv);

  try {
    const sigset_t quitSignals = BlockQuitSignals();
    // Threads inherit the signal mask, so this must come after the signals are blocked.
    LeaderboardServer server(options);
    AddRivals(server, rivals);
    FailRankingLoads(server, failedRanks, unansweredRanks);
    server.WriteClientConfig(configFolder);
    // std::endl flushes, so the line appears at once even when the output is piped.
    std::cout << Format("Serving on {0}. Start the game with --config {1}", server.Address(), configFolder)
              << std::endl;
    int received = 0;
    // Taking the signal here instead of dying from it lets main return normally, and the server's
    // destructor then releases the held replies and joins its thread.
    sigwait(&quitSignals, &received);
    return 0;
  } catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return 1;
  }
}
