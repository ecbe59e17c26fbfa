/*
 * Recolours a paw model by giving each renderer a copy of its material, so that other users of the
 * shared material keep their colours. Configure or Describe sets the renderers, and ApplyPalette
 * then tints those that are there.
 */
#include "world/art/first_person_hand_art_rig.h"

#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "engine/scene/fields.h"

namespace cindervale::world {
namespace {

constexpr const char* TintProperties[] = {"_BaseColor", "_Color", "_Tint"};
constexpr std::string_view CopySuffix = "_RuntimePalette";
constexpr Color FingerShade = Color::Hex(0x9B624B);
constexpr double FingerShadeAmount = 0.12;

void Tint(Renderer* renderer, Color color) {
  if (!renderer || !renderer->GetMaterial()) return;

  std::string name = renderer->GetMaterial()->Name();
  // A second palette copies the copy, whose name already has the suffix; without this check the
  // name would grow each time.
  if (!name.ends_with(CopySuffix)) name += CopySuffix;
  auto copy = renderer->GetMaterial()->Copy(std::move(name));
  // Only the first property that the material has takes the colour. With none of the three, the
  // renderer still gets its copy, untinted.
  const auto* property = std::ranges::find_if(TintProperties, [&](const char* tint) { return copy->Has(tint); });
  if (property != std::end(TintProperties)) copy->SetColor(*property, color);
  renderer->SetMaterial(std::move(copy));
}

}  // namespace

void FirstPersonHandArtRig::Configure(Renderer* hand, Renderer* sleeve, const std::vector<Renderer*>& fingers) {
  _hand = hand;
  _sleeve = sleeve;
  _fingers.assign(fingers.begin(), fingers.end());
}

void FirstPersonHandArtRig::ApplyPalette(Color skin, Color sleeve) {
  Tint(_hand.Get(), skin);
  Tint(_sleeve.Get(), sleeve);
  for (const Handle<Renderer>& finger : _fingers) Tint(finger.Get(), Lerp(skin, FingerShade, FingerShadeAmount));
}

void FirstPersonHandArtRig::Describe(Fields& fields) { fields("hand", _hand)("sleeve", _sleeve)("fingers", _fingers); }

}  // namespace cindervale::world
