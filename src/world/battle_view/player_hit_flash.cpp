/*
 * Paints a white vignette and plays it as a tinted image that holds its peak and then fades. Build
 * and Play both pass through UpdateVignette, which repaints only when the clamped shape has
 * changed. Play then starts Animate afresh, and that routine switches the node off when it is
 * done.
 */
#include "world/battle_view/player_hit_flash.h"

#include "engine/core/time.h"
#include "engine/render/sprite.h"
#include "engine/scene/node.h"
#include "world/battle_view/battle_widgets.h"
#include "world/effects/effect_motion.h"

namespace cindervale::world {
namespace {

constexpr int VignetteSize = 128;

SpriteRef PaintVignette(double clearFraction, double edgeSoftness) {
  const auto clearness = [&](int pixel) {
    // Measured at pixel centres, so the picture is symmetric: pixels 63 and 64 both lie 1/128 from
    // the middle.
    const double fromMiddle = std::abs((pixel + 0.5) / VignetteSize * 2 - 1);
    return 1 - InverseLerp(clearFraction, 1, fromMiddle);
  };

  std::vector<Color32> pixels;
  pixels.reserve(VignetteSize * VignetteSize);
  for (int y = 0; y < VignetteSize; ++y) {
    for (int x = 0; x < VignetteSize; ++x) {
      // The product makes a pixel clear only where both axes are, so nearness to a single edge is
      // enough to tint it.
      const double alpha = std::pow(Smooth(1 - clearness(x) * clearness(y)), edgeSoftness);
      pixels.push_back({255, 255, 255, static_cast<std::uint8_t>(std::nearbyint(alpha * 255))});
    }
  }
  auto texture = std::make_shared<Texture>(VignetteSize, VignetteSize);
  texture->SetPixels(pixels);
  return std::make_shared<Sprite>(std::move(texture), SpriteLayout{}, "PlayerHitVignette");
}

}  // namespace

PlayerHitFlash& PlayerHitFlash::Build(Node& canvas, const Profile& profile) {
  Image& image = CreateImage("PlayerHitFlash", canvas, Profile{}.Tint.WithAlpha(0));
  image.GetRect().Stretch();
  image.GetNode().SetActive(false);

  auto& flash = image.GetNode().Add<PlayerHitFlash>();
  flash._image = image;
  flash.UpdateVignette(profile);
  return flash;
}

void PlayerHitFlash::Play(const Profile& profile) {
  // An earlier routine left running would go on writing the alpha and switch the node off in the
  // middle of the new flash.
  StopAllRoutines();
  UpdateVignette(profile);
  GetNode().SetActive(true);
  StartRoutine(Animate(profile));
}

void PlayerHitFlash::UpdateVignette(const Profile& profile) {
  // Staying below 1 keeps the ramp from the clear part to the edge from having no width.
  const double clearFraction = Clamp(profile.ClearFraction, 0, 0.99);
  const double edgeSoftness = Clamp(profile.EdgeSoftness, 0.1, 5);
  // Both fields start as NaN, which equals nothing, so the first call gets past this test and
  // paints.
  if (clearFraction == _clearFraction && edgeSoftness == _edgeSoftness) return;
  _clearFraction = clearFraction;
  _edgeSoftness = edgeSoftness;
  _image->SetSprite(PaintVignette(clearFraction, edgeSoftness));
}

// The profile is taken by value because the routine outlives the call that starts it.
Routine PlayerHitFlash::Animate(Profile profile) {
  const double peak = Clamp01(profile.PeakAlpha);
  _image->SetColor(profile.Tint.WithAlpha(static_cast<float>(peak)));
  if (profile.HoldSeconds > 0) co_await RealSeconds{profile.HoldSeconds};

  // A fade time of zero or less skips the loop, and with it the division.
  for (double elapsed = 0; elapsed < profile.FadeSeconds; elapsed += Time::UnscaledDelta()) {
    const double t = elapsed / profile.FadeSeconds;
    _image->SetAlpha(peak * (1 - t * t));
    co_await NextFrame{};
  }
  _image->SetAlpha(0);
  GetNode().SetActive(false);
}

}  // namespace cindervale::world
