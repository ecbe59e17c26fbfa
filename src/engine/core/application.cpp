#include "engine/core/application.h"

namespace cindervale::engine {

Application& Application::Current() {
  static Application application;
  return application;
}

Screen& Screen::Current() {
  static Screen screen;
  return screen;
}

}  // namespace cindervale::engine
