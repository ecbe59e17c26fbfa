#include <cstdlib>
#include <iostream>

#include "app/command_line.h"
#include "platform/window.h"

int main(int argc, char** argv) {
  using namespace cindervale;

  app::LaunchOptions options;
  CLI::App command("Cindervale: an idle shooter seen through the eyes of an armed cat.");
  app::AddLaunchOptions(command, options);
  CLI11_PARSE(command, argc, argv);

  try {
    app::PlayInWindow(options);
    return EXIT_SUCCESS;
  } catch (const std::exception& error) {
    std::cerr << "Cindervale could not start: " << error.what() << '\n';
    platform::Window::ShowError(app::GameTitle, error.what());
    return EXIT_FAILURE;
  }
}
