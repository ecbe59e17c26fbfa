/*
 * Holds the single application and the single screen, each created on first use and handed out by
 * reference.
 */
#include "engine/core/application.h"

namespace cindervale::engine {

Application& Application::Current() {
  static Application application;
  return application;
}

std::string_view Application::BuildVersion() { return CINDERVALE_VERSION; }

Screen& Screen::Current() {
  static Screen screen;
  return screen;
}

}  // namespace cindervale::engine
