#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string_view>

#include "engine/core/color.h"
#include "engine/core/math.h"
#include "widgets/layer.h"

namespace cindervale::engine {
class Fields;
}

namespace cindervale::ui {

enum class UiButtonMotionStyle : int { Soft, Snappy, Emphasis };
enum class UiPopupMotionStyle : int { Pop, Rise, Fade };
std::span<const std::string_view> EnumNames(UiButtonMotionStyle);
std::span<const std::string_view> EnumNames(UiPopupMotionStyle);

/// A new one has the Soft values. Durations here and below are unscaled seconds.
struct UiButtonMotionProfile {
  static constexpr double MinimumPressScale = 0.5;

  double PressScale = 0.96;
  double PressDuration = 0.055;
  double ReleaseDuration = 0.12;
  /// 0 settles without passing the resting scale.
  double ReleaseOvershoot = 0.7;

  void Describe(Fields& fields);
};

/// A new one has the Pop values.
struct UiPopupMotionProfile {
  double StartScale = 0.9;
  Vec2 StartOffset{0, -24};
  double Duration = 0.22;
  double ScaleOvershoot = 1.05;
  bool Fade = true;
  double FadeDuration = 0.15;

  void Describe(Fields& fields);
};

/// What an upgrade card does after a purchase. The arrow values describe its authored particle system.
struct UiUpgradeFeedbackProfile {
  double FlashPeakAlpha = 0.45;
  double FlashDuration = 0.1;
  Vec2 SquashScale{0.86, 1.08};
  double SquashDuration = 0.06;
  Vec2 ReboundScale{1.04, 0.97};
  double ReboundDuration = 0.09;
  double SettleDuration = 0.11;
  double ArrowRiseDistance = 175;
  double ArrowDrift = 18;
  double ArrowDuration = 0.38;
  double ArrowStagger = 0.08;
  double ArrowFadeStart = 0.56;
  double ArrowStartScale = 0.72;
  int ArrowBurstCount = 8;
  double ArrowSize = 28;
  double ArrowSpawnWidth = 184;
  double ArrowRotationDegrees = 90;

  void Describe(Fields& fields);
};

/// The red screen edge when an enemy lands a hit.
struct UiPlayerHitFeedbackProfile {
  Color Tint{0.72f, 0.015f, 0.01f, 1};
  double PeakAlpha = 0.72;
  double HoldSeconds = 0.055;
  double FadeSeconds = 0.24;
  /// The share of each axis that stays clear in the middle.
  double ClearFraction = 0.42;
  /// Higher weakens the inner colour, so that the edges dominate.
  double EdgeSoftness = 1.9;

  void Describe(Fields& fields);
};

/// The tunable motions of the screen. A profile that the asset sets to null resolves to its fallback.
class UiMotionCatalog {
 public:
  static constexpr std::string_view ResourcesPath = "UI/UiMotionCatalog";

  static constexpr UiButtonMotionProfile FallbackSoftButton{};
  static constexpr UiButtonMotionProfile FallbackSnappyButton{0.93, 0.04, 0.09, 0.45};
  static constexpr UiButtonMotionProfile FallbackEmphasisButton{0.92, 0.06, 0.15, 1.1};
  static constexpr UiPopupMotionProfile FallbackPopPopup{};
  static constexpr UiPopupMotionProfile FallbackRisePopup{0.97, {0, -52}, 0.24, 0.35, true, 0.18};
  static constexpr UiPopupMotionProfile FallbackFadePopup{1, {0, 0}, 0.17, 0, true, 0.17};
  static constexpr UiUpgradeFeedbackProfile FallbackUpgradeFeedback{};
  static constexpr UiPlayerHitFeedbackProfile FallbackPlayerHitFeedback{};

  /// The shipped catalogue; null when the asset is missing.
  static const UiMotionCatalog* Default();
  static void ResetRuntimeCache();
  static std::shared_ptr<UiMotionCatalog> LoadResource(std::string_view path);

  const UiButtonMotionProfile& ResolveButton(UiButtonMotionStyle style) const;
  const UiPopupMotionProfile& ResolvePopup(UiPopupMotionStyle style) const;
  const UiUpgradeFeedbackProfile& ResolveUpgradeFeedback() const;
  const UiPlayerHitFeedbackProfile& ResolvePlayerHitFeedback() const;

  void Describe(Fields& fields);

 private:
  std::optional<UiButtonMotionProfile> _softButton = FallbackSoftButton;
  std::optional<UiButtonMotionProfile> _snappyButton = FallbackSnappyButton;
  std::optional<UiButtonMotionProfile> _emphasisButton = FallbackEmphasisButton;
  std::optional<UiPopupMotionProfile> _popPopup = FallbackPopPopup;
  std::optional<UiPopupMotionProfile> _risePopup = FallbackRisePopup;
  std::optional<UiPopupMotionProfile> _fadePopup = FallbackFadePopup;
  std::optional<UiUpgradeFeedbackProfile> _upgradeFeedback = FallbackUpgradeFeedback;
  std::optional<UiPlayerHitFeedbackProfile> _playerHitFeedback = FallbackPlayerHitFeedback;
};

}  // namespace cindervale::ui
