#pragma once

#include <memory>
#include <span>
#include <string_view>

#include "engine/core/color.h"
#include "engine/core/geometry.h"
#include "engine/scene/component.h"

namespace cindervale::engine {

class Material;

enum class ClearMode : int { Skybox, SolidColor };
std::span<const std::string_view> EnumNames(ClearMode);

/// What a camera is for. All but the game's belong to authoring tools, which make them in code.
enum class CameraKind : int { Game, SceneView, Reflection, Preview };

/// A perspective view along its node's +z that fills the picture. Viewport points run from 0 to 1 and screen points
/// are pixels, both from the bottom left; their z is the depth in front of the camera, negative behind it.
/// None of the projections knows of the bend.
class Camera final : public Component {
 public:
  /// The first active and enabled camera with `isMain`, which is the one drawn; null without one. Cheap.
  static Camera* Main();

  bool isMain = true;
  CameraKind kind = CameraKind::Game;
  /// From the bottom edge to the top, in degrees.
  double fieldOfView = 60;
  /// A picture narrower than this (width / height) sees more above and below instead of less at the sides.
  double narrowestAspect = 0;
  /// Slides the view up (down if negative) without tilting it, so that upright things stay upright: the height of the
  /// picture's centre above the axis at a depth of 1.
  double lensShift = 0;
  double nearClip = 0.1;
  double farClip = 200;
  ClearMode clearMode = ClearMode::Skybox;
  Color background = Color::Black;

  /// Half the width and height of the view at a depth of 1.
  Vec2 HalfExtents() const;
  Vec3 WorldToViewport(const Vec3& point) const;
  Vec3 WorldToScreen(const Vec3& point) const;
  Vec3 ViewportToWorld(const Vec3& point) const;
  Vec3 ScreenToWorld(const Vec3& point) const;
  /// Starts on the near plane.
  Ray ScreenToRay(const Vec2& point) const;
  /// From the world with the camera's position taken off, to clip space.
  Mat4 RelativeViewProjection() const;

  void Describe(Fields& fields) override;
  /// First of all, so that whatever wakes with the scene finds the main camera.
  int UpdateOrder() const override { return -32000; }

 private:
  void OnEnable() override;
  void OnDisable() override;
};

/// On a camera's node: the sky of that camera, in place of the one in the render settings.
class Skybox final : public Component {
 public:
  std::shared_ptr<Material> material;

  void Describe(Fields& fields) override;
};

}  // namespace cindervale::engine
