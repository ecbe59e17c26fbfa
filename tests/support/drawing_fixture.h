#pragma once

#include <cstdlib>
#include <fstream>
#include <optional>
#include <string_view>

#include "engine/core/application.h"
#include "engine/render/rendering.h"
#include "platform/gl/gl_device.h"
#include "platform/window.h"
#include "support/engine_fixture.h"

namespace cindervale::test {

/// A running engine that draws every frame into memory. For the test programs that link the platform.
class DrawingTest : public EngineTest {
 protected:
  explicit DrawingTest(int width = 180, int height = 320) : window({"Test", width, height, true}) {
    engine::Screen::Current().width = width;
    engine::Screen::Current().height = height;
    UseDevice();
  }

  void UseDevice(std::optional<platform::GlQuality> quality = std::nullopt) {
    engine::Rendering::SetDevice(&device.emplace(quality));
  }

  /// Runs a frame that takes no time.
  engine::Picture Shot() {
    Step(0);
    return device->ReadPicture();
  }

  /// Writes the picture as NAME.png into the folder that CINDERVALE_TEST_PICTURES names, so that a person can look at
  /// it; does nothing when that is unset.
  static void Keep(const engine::Picture& picture, std::string_view name) {
    const char* folder = std::getenv("CINDERVALE_TEST_PICTURES");
    if (!folder || !*folder) return;
    std::ofstream(std::string(folder) + "/" + std::string(name) + ".png", std::ios::binary) << picture.ToPng();
  }

  platform::Window window;
  std::optional<platform::GlDevice> device;
};

}  // namespace cindervale::test
