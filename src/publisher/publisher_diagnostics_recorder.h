#pragma once

#include <optional>

#include "engine/core/event.h"
#include "engine/core/log.h"
#include "engine/scene/component.h"
#include "publisher/layer.h"

namespace cindervale::publisher {

/// Feeds the diagnostics log with the build's configuration, the game's diagnostics, the engine's errors and a regular
/// line on the health of the services.
class PublisherDiagnosticsRecorder final : public Component {
 public:
  /// Load hooks. The first closes a log left open; the second opens one if the SDK's configuration asks for it.
  static void ResetLog();
  static void Bootstrap();

 private:
  static void OnEngineLog(LogLevel level, std::string_view message);

  void OnWake() override;
  void OnStart() override { StartRoutine(ReportHealth()); }
  void OnPause(bool paused) override;
  void OnQuit() override;
  void OnDestroy() override;
  Routine ReportHealth();

  ScopedSubscription _onDiagnostic;
  std::optional<LogHook> _engineLog;
  bool _paused = false;
};

}  // namespace cindervale::publisher
