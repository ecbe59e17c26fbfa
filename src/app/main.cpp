/*
 * Parses the options, plays the game and turns the outcome into an exit status.
 */
#include <cstdlib>
#include <iostream>

#include "app/command_line.h"
#include "engine/core/application.h"
#include "engine/core/format.h"
#include "platform/window.h"

int main(int argc, char** argv) {
  using namespace cindervale;

  app::LaunchOptions options;
  CLI::App command("Cindervale: a portrait idle shooter, seen through the eyes of an armed cat.");
  command.set_version_flag("--version", engine::Format("{0} {1}", app::GameTitle, engine::Application::BuildVersion()),
                           "Print the version and exit");
  app::AddLaunchOptions(command, options);
  // The macro returns from `main` by itself after `--help`, `--version` or a bad option, so no
  // window opens then.
  CLI11_PARSE(command, argc, argv);

  try {
    app::PlayInWindow(options);
    // `PlayInWindow` has torn its game down by now, so a save that failed on the way out is known
    // here.
    if (const std::string& lost = engine::Application::Current().quitFailure; !lost.empty()) {
      std::cerr << "Cindervale could not save as it quit: " << lost << '\n';
      return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
  } catch (const std::exception& error) {
    std::cerr << "Cindervale could not start: " << error.what() << '\n';
    platform::Window::ShowError(app::GameTitle, error.what());
    return EXIT_FAILURE;
  }
}
