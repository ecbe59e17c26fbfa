/*
 * Opens the diagnostics log when the SDK's configuration enables it, and keeps it supplied for as
 * long as the component lives. Bootstrap starts the log, creates the component and writes the
 * configuration once. After that, lines come from three sources: the hub's diagnostic event, the
 * engine's log hook and a timed health routine. OnPause only sets a flag, which the routine reads
 * before each report.
 */
#include "publisher/publisher_diagnostics_recorder.h"

#include "content/shared/enums.h"
#include "engine/core/application.h"
#include "engine/core/format.h"
#include "engine/io/data_folder.h"
#include "engine/scene/node.h"
#include "ports/monetization_settings.h"
#include "ports/publisher_analytics.h"
#include "publisher/sdk/nauvo_diagnostics.h"
#include "publisher/sdk/nauvo_sdk.h"
#include "publisher/sdk/nauvo_sdk_configs.h"
#include "publisher/sdk/publisher_settings.h"
#include "publisher/services/publisher_services.h"

namespace cindervale::publisher {
namespace {

// Counted in real seconds between two health lines, so the game's time scale has no part in it.
constexpr double HealthSeconds = 30;

/// Only whether each token is there: the log is passed around.
void WriteConfiguration(const NauvoSdkConfigs& configs) {
  const Application& application = Application::Current();
  NauvoDiagnostics::Write("session_start",
                          Format("version={0}; platform={1}; development={2}", application.version,
                                 PublisherServices::Current().PlatformName, application.isDevelopmentBuild));

  const PublisherSettings& settings = PublisherSettings::Current();
  NauvoDiagnostics::Write(
      "configuration",
      Format(
          "adjust_environment={0}; adjust_app_set={1}; facebook_id_set={2}; facebook_token_set={3}; external_ads={4}",
          NameOf(configs.adjustEnvironment), !configs.appToken.empty(), !settings.SocialAppId.empty(),
          !settings.SocialClientToken.empty(), configs.useExternalAdManager));

  // The settings may be absent; the unit is then reported as not set.
  const auto monetization = MonetizationSettings::Load();
  NauvoDiagnostics::Write(
      "configuration_events",
      Format("play_start={0}; play_end={1}; tutorial={2}; time_spent={3}; rewarded_unit_set={4}",
             !configs.eventId_play_start.empty(), !configs.eventId_play_end.empty(), !configs.eventId_tutorial.empty(),
             !configs.eventId_time_spent.empty(), monetization && !monetization->GetRewardedAdUnitId().empty()));
}

void WriteHealth() {
  // The services are read afresh for each line, so it shows their state at that moment. They must
  // already be installed.
  const PublisherServices& services = PublisherServices::Current();
  NauvoDiagnostics::Write(
      "health", Format("nauvo_ready={0}; facebook_ready={1}; max_ready={2}; ad_gate_pending={3}; stage={4}; round={5}",
                       NauvoSdk::IsInitialized(), services.Social->IsInitialized(), services.Ads->IsInitialized(),
                       PublisherAnalytics::AdvertisingConfigurationPending(), PublisherAnalytics::Stage(),
                       PublisherAnalytics::Round()));
}

}  // namespace

void PublisherDiagnosticsRecorder::ResetLog() { NauvoDiagnostics::Stop(); }

void PublisherDiagnosticsRecorder::Bootstrap() {
  const auto configs = NauvoSdkConfigs::Load();
  // With no configuration, or with the switch off, no component is made, so there are no
  // subscriptions and no health lines either.
  if (!configs || !configs->publisherDiagnosticsEnabled) return;

  // The log is started first because both the new component and WriteConfiguration write to it.
  NauvoDiagnostics::Start(DataFolder::PathOf("PublisherLogs"));
  Node::Create("[PublisherDiagnostics]").Add<PublisherDiagnosticsRecorder>();
  WriteConfiguration(*configs);
  Log::Info("[PublisherQA] Log file: " + NauvoDiagnostics::LogPath());
}

// The message may hold anything, so it stays out of the log; and the engine keeps no stack traces to point at.
void PublisherDiagnosticsRecorder::OnEngineLog(LogLevel level, std::string_view) {
  // Relies on the levels being ordered by severity. Those below Error are dropped, Error keeps its
  // name, and whatever ranks above it is written as Exception.
  if (level < LogLevel::Error) return;
  NauvoDiagnostics::Write("engine_error",
                          Format("type={0}; location=unavailable", level == LogLevel::Error ? "Error" : "Exception"));
}

void PublisherDiagnosticsRecorder::OnWake() {
  _onDiagnostic = PublisherAnalytics::Diagnostic.Subscribe(NauvoDiagnostics::Write);
  // Held in an optional so that the hook begins here and ends in OnDestroy, not with the object's
  // own construction and destruction.
  _engineLog.emplace(OnEngineLog);
}

void PublisherDiagnosticsRecorder::OnPause(bool paused) {
  _paused = paused;
  NauvoDiagnostics::Write("app_pause", FormatValue(paused));
}

void PublisherDiagnosticsRecorder::OnQuit() { NauvoDiagnostics::Write("app_quit_requested"); }

void PublisherDiagnosticsRecorder::OnDestroy() {
  _onDiagnostic.Cancel();
  _engineLog.reset();
}

Routine PublisherDiagnosticsRecorder::ReportHealth() {
  while (true) {
    // The wait comes first, so the first line appears 30 seconds after the start. A pause skips a
    // line and does not postpone it: if the flag is set at 60 seconds and clear at 90, there are
    // lines at 30 and 90.
    co_await RealSeconds{HealthSeconds};
    if (!_paused) WriteHealth();
  }
}

}  // namespace cindervale::publisher
