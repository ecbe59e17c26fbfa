/*
 * Brings the game up on its data folder and plays it in a window. `RunningGame` finds the folder,
 * locks it, builds the runtime and loads the plan. `PlayInWindow` opens the window, the GL device
 * and the sound before that, then repeats one round until a quit is requested: wait for the frame,
 * pump the window's events, step, present.
 */
#include "app/launch.h"

#include <chrono>
#include <cstdlib>
#include <thread>

#include "engine/core/log.h"
#include "engine/io/resources.h"
#include "engine/render/rendering.h"
#include "platform/audio/openal_device.h"
#include "platform/gl/gl_device.h"
#include "platform/window.h"

namespace cindervale::app {
namespace {

RuntimeSettings SettingsFor(const LaunchOptions& options, const std::string& dataFolder, const Screen& screen,
                            Application application) {
  application.systemLanguage = options.language.empty() ? platform::Window::SystemLanguage() : options.language;
  RuntimeSettings settings{.dataFolder = dataFolder, .application = std::move(application), .screen = screen};
  if (!options.configFolder.empty()) settings.assetOverrides.push_back(options.configFolder);
  return settings;
}

/// Holds the frame rate down where the display does not, and measures each frame.
class FramePacer {
 public:
  /// Sleeps until the next frame is due and answers the seconds since the last.
  double NextFrame(int framesPerSecond) {
    // A rate of zero or less counts as one frame a second, which also keeps the division valid. On
    // a nanosecond clock, 60 gives 16,666,666 ns.
    const auto period = Clock::duration(std::chrono::seconds(1)) / std::max(framesPerSecond, 1);
    // A late frame is not made up for by a burst of early ones.
    _due = std::max(_due + period, Clock::now());
    std::this_thread::sleep_until(_due);
    const Clock::time_point now = Clock::now();
    return std::chrono::duration<double>(now - std::exchange(_last, now)).count();
  }

 private:
  using Clock = std::chrono::steady_clock;

  // Starts at the clock's epoch, so the first frame is due at once.
  Clock::time_point _due{};
  Clock::time_point _last = Clock::now();
};

}  // namespace

// The lock is taken before the runtime is built and, as members are destroyed backwards, let go
// only after the runtime is gone.
RunningGame::RunningGame(const LaunchOptions& options, const Screen& screen, Application application)
    : _dataFolder(options.dataFolder.empty() ? DataFolder::DefaultPath("cindervale") : options.dataFolder),
      _lock(_dataFolder),
      _runtime(SettingsFor(options, _dataFolder, screen, std::move(application))) {
  // Being set is enough, whatever the value.
  if (std::getenv("CINDERVALE_DEBUG_LOG")) Log::SetPrintLevel(LogLevel::Debug);
  _runtime.Load(MakeLoadPlan(options.switches));
}

void PlayInWindow(const LaunchOptions& options) {
  platform::Window window({GameTitle, options.width, options.height});
  platform::GlDevice device;
  const auto sound = platform::OpenSoundDevice();

  const PixelRect picture = window.CurrentPicture();
  RunningGame game(options, {picture.width, picture.height}, {.openUrl = platform::Window::OpenUrl});
  if (const auto icon = Resources::Load<Texture>("Sprites/UI/Kit/WindowIcon")) window.SetIcon(*icon);

  FramePacer pacer;
  while (!Application::Current().quitRequested) {
    const double seconds = pacer.NextFrame(Application::Current().targetFrameRate);
    window.Pump(game.GetRuntime());

    const bool visible = !window.IsMinimised();
    device.SetViewport(window.CurrentPicture());
    // A minimised game goes on stepping, but without a device to draw on and without presenting.
    Rendering::SetDevice(visible ? &device : nullptr);
    game.GetRuntime().Step(seconds);
    if (visible) window.Present();
  }
}

}  // namespace cindervale::app
