#pragma once

#include <algorithm>

#include <nlohmann/json.hpp>

#include "content/content_statics.h"
#include "engine/core/json.h"
#include "engine/core/unicode.h"
#include "engine/io/file_system.h"
#include "fake_services.h"
#include "ports/port_statics.h"
#include "publisher/publisher_hooks.h"
#include "publisher/sdk/nauvo_diagnostics.h"
#include "publisher/sdk/nauvo_sdk_configs.h"
#include "support/engine_fixture.h"

namespace cindervale::test {

/// The lines of the diagnostics log, each as "kind: detail".
inline std::vector<std::string> DiagnosticLines() {
  std::vector<std::string> lines;
  for (const std::string& line : Split(FileSystem::Disk().Read(NauvoDiagnostics::LogPath()), '\n')) {
    if (line.empty()) continue;
    const Json entry = ParseJson(line);
    lines.push_back(entry.value("kind", "") + ": " + entry.value("detail", ""));
  }
  return lines;
}

/// The publisher's layer as shipped, over fakes and without the game.
class PublisherTest : public EngineTest {
 protected:
  PublisherTest() { MakeServices(); }
  ~PublisherTest() override {
    ResetPublisherStatics();
    ResetPortStatics();
  }

  /// Quits, so that the next `Start` is a later launch.
  void Quit() {
    Restart();
    MakeServices();
  }

  /// Runs the load hooks and the first frame. The SDK then waits for its remote values.
  void Start() {
    ResetContentStatics();
    ResetPortStatics();
    ResetPublisherStatics();
    RegisterPublisherComponents();
    PublisherServices::Install({ads, attribution, analytics, remoteConfig, social, "Test"});
    StartPublisherBeforeScene();
    StartPublisherAfterScene();
    Step();
  }

  void FinishFetch(FetchResult result = {}) {
    remoteConfig->fetch.Complete(result);
    RunFor(0.05);
  }

  void StartSdk() {
    Start();
    FinishFetch();
  }

  /// To be changed before `Start`.
  static NauvoSdkConfigs& Configs() { return *NauvoSdkConfigs::Load(); }
  int Count(std::string_view call) const { return static_cast<int>(std::ranges::count(calls, call)); }

  Calls calls;
  std::shared_ptr<FakeAdMediation> ads;
  std::shared_ptr<FakeAttribution> attribution;
  std::shared_ptr<FakeAnalytics> analytics;
  std::shared_ptr<FakeRemoteConfig> remoteConfig;
  std::shared_ptr<FakeSocial> social;

 private:
  void MakeServices() {
    calls.clear();
    ads = std::make_shared<FakeAdMediation>(calls);
    attribution = std::make_shared<FakeAttribution>(calls);
    analytics = std::make_shared<FakeAnalytics>(calls);
    remoteConfig = std::make_shared<FakeRemoteConfig>(calls);
    social = std::make_shared<FakeSocial>();
  }
};

}  // namespace cindervale::test
