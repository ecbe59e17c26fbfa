#pragma once

#include <set>
#include <string>

#include "engine/core/task.h"
#include "platform/publisher/stand_in_panel.h"
#include "publisher/services/ad_mediation.h"

namespace cindervale::platform {

/// An ad network with one ad, the `TestAdPanel`, which is always to be had and earns nothing. It has no banners and no
/// interstitials, whose loads it leaves unanswered, and no consent to ask for. Like a real one it answers a frame
/// later.
class TestAdMediation final : public publisher::AdMediation {
 public:
  explicit TestAdMediation(Translator translate) : _translate(std::move(translate)) {}

  void SetCreativeDebuggerEnabled(bool) override {}
  void SetTestDeviceIds(std::span<const std::string>) override {}
  void Initialize() override { FinishInitializing(); }
  bool IsInitialized() const override { return _initialized; }
  std::optional<publisher::AdConfiguration> Configuration() const override;

  void LoadRewarded(std::string_view adUnitId) override { FinishLoading(std::string(adUnitId)); }
  bool IsRewardedReady(std::string_view adUnitId) const override { return _loadedUnits.contains(adUnitId); }
  void ShowRewarded(std::string_view adUnitId, std::string_view placement) override;
  void LoadInterstitial(std::string_view) override {}

  void CreateBanner(std::string_view, Color) override {}
  void ShowBanner(std::string_view) override {}
  Rect BannerLayout(std::string_view) const override { return {}; }

  bool HasConsentPlatform() const override { return false; }
  void ShowConsentForm(std::function<void(std::optional<publisher::AdError>)> completed) override;

 private:
  Task<> FinishInitializing();
  Task<> FinishLoading(std::string adUnitId);

  Translator _translate;
  bool _initialized = false;
  std::set<std::string, std::less<>> _loadedUnits;
};

}  // namespace cindervale::platform
