/*
 * Builds the small canvas pieces that the battle view shares and poses nodes on a plane that faces
 * the camera. Each builder creates a child under the given parent and returns a reference to what
 * the node tree holds. `DressHealthBar` and `CreateText` build on the simpler helpers here.
 */
#include "world/battle_view/battle_widgets.h"

#include "engine/canvas/mesh_effects.h"
#include "engine/io/resources.h"
#include "engine/render/camera.h"
#include "engine/render/sprite.h"
#include "engine/scene/node.h"
#include "world/art/world_art.h"

namespace cindervale::world {

Node& CreateLayer(std::string name, Node& parent) {
  CanvasRect& rect = CanvasRect::Create(std::move(name), parent);
  rect.Stretch();
  return rect.GetNode();
}

Image& CreateImage(std::string name, Node& parent, Color color) {
  auto& image = CanvasRect::Create(std::move(name), parent).GetNode().Add<Image>();
  image.SetColor(color);
  image.SetHitTarget(false);
  return image;
}

TextLabel& CreateText(std::string name, Node& parent, std::string_view value, double size, Color color) {
  auto& text = CanvasRect::Create(std::move(name), parent).GetNode().Add<TextLabel>();
  ApplyFloatingNumberStyle(text);
  text.SetStyle({.size = size, .align = TextAlign::Left, .wrap = false});
  text.SetText(value);
  text.SetColor(color);
  return text;
}

void ApplyFloatingNumberStyle(TextLabel& text) {
  const auto& catalog = WorldArt::Catalog();
  // Font and material are taken together or not at all, so the catalogue's material is never
  // paired with the default font.
  const bool styled = catalog && catalog->FloatingNumberFont && catalog->FloatingNumberMaterial;
  text.SetFont(styled ? catalog->FloatingNumberFont : nullptr);
  text.SetSharedMaterial(styled ? catalog->FloatingNumberMaterial : nullptr);
}

SpriteRef SolidSprite() { return Resources::Load<Sprite>("Sprites/UI/V4/UI4_Solid"); }

// Each call adds another outline and another fill child, so dress a bed only once.
Image& DressHealthBar(Image& bed, double outline, Color fill, double inset) {
  constexpr Color OutlineColor = Color::Hex(0xFFF0C5);
  bed.SetSprite(SolidSprite());
  bed.GetNode().Add<OutlineEffect>().Configure(OutlineColor, {outline, -outline});

  Image& share = CreateImage("HealthFill", bed.GetNode(), fill);
  share.SetSprite(bed.GetSprite());
  share.SetMode(ImageMode::Filled);
  // The far corner takes the negative inset: with 2, the fill ends up 4 units narrower and lower
  // than the bed.
  share.GetRect().Stretch(Vec2(inset), Vec2(-inset));
  return share;
}

ViewPlane ViewPlane::Facing(const Camera* camera) { return {camera ? camera->GetNode().Rotation() : NoRotation}; }

void ViewPlane::Place(Node& node, const Vec3& position, double rollDegrees, const Vec3& scale) const {
  node.SetPosition(position);
  // The roll acts first, in the plane's own axes, so the node turns about the view direction and
  // still faces the camera.
  node.SetRotation(rotation * AngleAxis(rollDegrees, AxisForward));
  node.SetLocalScale(scale);
}

}  // namespace cindervale::world
