/*
 * Holds the tuning values for button, popup, upgrade and hit feedback and picks the right profile
 * for a style. A caller gets a catalogue, its own or the shared one from Default, and asks it
 * through the Resolve methods. These answer with the catalogue's profile or, where that is empty,
 * with a built-in constant, so a caller always gets a usable reference. The shared catalogue is
 * looked up on first use and kept until ResetRuntimeCache.
 */
#include "widgets/ui_motion_catalog.h"

#include "content/shared/enums.h"
#include "engine/core/enum_names.h"
#include "engine/scene/fields.h"

namespace cindervale::ui {
namespace {

constexpr auto ButtonStyleNames = NameList("Soft", "Snappy", "Emphasis");
constexpr auto PopupStyleNames = NameList("Pop", "Rise", "Fade");

std::shared_ptr<UiMotionCatalog> defaultCatalog;

// Returns a reference to one of its arguments, never a copy, so the result lives only as long as
// the catalogue or the constant it came from.
template <class Profile>
const Profile& OrFallback(const std::optional<Profile>& profile, const Profile& fallback) {
  return profile ? *profile : fallback;
}

}  // namespace

std::span<const std::string_view> EnumNames(UiButtonMotionStyle) { return ButtonStyleNames; }
std::span<const std::string_view> EnumNames(UiPopupMotionStyle) { return PopupStyleNames; }
// Names and enumerators must be changed together, here Soft 0, Snappy 1 and Emphasis 2, or the
// build stops.
static_assert(NamesMatchEnum<UiButtonMotionStyle>(ButtonStyleNames));
static_assert(NamesMatchEnum<UiPopupMotionStyle>(PopupStyleNames));

void UiButtonMotionProfile::Describe(Fields& fields) {
  fields("PressScale", PressScale)("PressDuration", PressDuration);
  fields("ReleaseDuration", ReleaseDuration)("ReleaseOvershoot", ReleaseOvershoot);
}

void UiPopupMotionProfile::Describe(Fields& fields) {
  fields("StartScale", StartScale)("StartOffset", StartOffset)("Duration", Duration)("ScaleOvershoot", ScaleOvershoot);
  fields("Fade", Fade)("FadeDuration", FadeDuration);
}

// UiMotion plays the squash, rebound and settle values; UiUpgradeSuccessFeedback uses the flash
// values.
void UiUpgradeFeedbackProfile::Describe(Fields& fields) {
  fields("FlashPeakAlpha", FlashPeakAlpha)("FlashDuration", FlashDuration);
  fields("SquashScale", SquashScale)("SquashDuration", SquashDuration);
  fields("ReboundScale", ReboundScale)("ReboundDuration", ReboundDuration)("SettleDuration", SettleDuration);
  fields("ArrowRiseDistance", ArrowRiseDistance)("ArrowDrift", ArrowDrift)("ArrowDuration", ArrowDuration);
  fields("ArrowStagger", ArrowStagger)("ArrowFadeStart", ArrowFadeStart)("ArrowStartScale", ArrowStartScale);
  fields("ArrowBurstCount", ArrowBurstCount)("ArrowSize", ArrowSize)("ArrowSpawnWidth", ArrowSpawnWidth);
  fields("ArrowRotationDegrees", ArrowRotationDegrees);
}

void UiPlayerHitFeedbackProfile::Describe(Fields& fields) {
  fields("Tint", Tint)("PeakAlpha", PeakAlpha)("HoldSeconds", HoldSeconds)("FadeSeconds", FadeSeconds);
  fields("ClearFraction", ClearFraction)("EdgeSoftness", EdgeSoftness);
}

// A failed lookup is not remembered: while the cache is empty, each call searches again, so an
// asset that turns up later is still found.
const UiMotionCatalog* UiMotionCatalog::Default() {
  if (!defaultCatalog) defaultCatalog = Resources::Find<UiMotionCatalog>(ResourcesPath);
  return defaultCatalog.get();
}

// Gives up the cache's share of the catalogue. A pointer from Default owns nothing, so ask for it
// again after this call.
void UiMotionCatalog::ResetRuntimeCache() { defaultCatalog.reset(); }

std::shared_ptr<UiMotionCatalog> UiMotionCatalog::LoadResource(std::string_view path) {
  return LoadDescribed<UiMotionCatalog>(path);
}

// A style other than Emphasis or Snappy ends at Soft. Each style has its own fallback: an empty
// Emphasis profile gives a press scale of 0.92, not the 0.96 of Soft.
const UiButtonMotionProfile& UiMotionCatalog::ResolveButton(UiButtonMotionStyle style) const {
  if (style == UiButtonMotionStyle::Emphasis) return OrFallback(_emphasisButton, FallbackEmphasisButton);
  if (style == UiButtonMotionStyle::Snappy) return OrFallback(_snappyButton, FallbackSnappyButton);
  return OrFallback(_softButton, FallbackSoftButton);
}

const UiPopupMotionProfile& UiMotionCatalog::ResolvePopup(UiPopupMotionStyle style) const {
  if (style == UiPopupMotionStyle::Fade) return OrFallback(_fadePopup, FallbackFadePopup);
  if (style == UiPopupMotionStyle::Rise) return OrFallback(_risePopup, FallbackRisePopup);
  return OrFallback(_popPopup, FallbackPopPopup);
}

const UiUpgradeFeedbackProfile& UiMotionCatalog::ResolveUpgradeFeedback() const {
  return OrFallback(_upgradeFeedback, FallbackUpgradeFeedback);
}

const UiPlayerHitFeedbackProfile& UiMotionCatalog::ResolvePlayerHitFeedback() const {
  return OrFallback(_playerHitFeedback, FallbackPlayerHitFeedback);
}

// The optionals are passed as they are, not resolved, so that an empty profile stays distinct from
// one that holds the fallback's numbers.
void UiMotionCatalog::Describe(Fields& fields) {
  fields("softButton", _softButton)("snappyButton", _snappyButton)("emphasisButton", _emphasisButton);
  fields("popPopup", _popPopup)("risePopup", _risePopup)("fadePopup", _fadePopup);
  fields("upgradeFeedback", _upgradeFeedback)("playerHitFeedback", _playerHitFeedback);
}

}  // namespace cindervale::ui
