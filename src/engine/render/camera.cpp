/*
 * Maps points between the world, the viewport and the screen, and builds the matrix the renderer
 * draws with. The mappings rest on HalfExtents, which takes the aspect from the current screen, so
 * results change when the window does. Enabled cameras stand in one list in the order they were
 * enabled, and Main takes the first marked one.
 */
#include "engine/render/camera.h"

#include <algorithm>
#include <array>

#include "engine/core/application.h"
#include "engine/core/enum_names.h"
#include "engine/render/material.h"
#include "engine/scene/fields.h"

namespace cindervale::engine {
namespace {

std::vector<Camera*> active;

}  // namespace

std::span<const std::string_view> EnumNames(ClearMode) {
  static constexpr std::array<std::string_view, 2> Names{"Skybox", "SolidColor"};
  static_assert(NamesMatchEnum<ClearMode>(Names));
  return Names;
}

Camera* Camera::Main() {
  const auto camera = std::ranges::find(active, true, &Camera::isMain);
  return camera == active.end() ? nullptr : *camera;
}

Vec2 Camera::HalfExtents() const {
  const Screen& screen = Screen::Current();
  const double aspect = static_cast<double>(std::max(screen.width, 1)) / std::max(screen.height, 1);
  // Once the picture is narrower than narrowestAspect, the height grows so that the width stays
  // put. With 60 degrees, a narrowestAspect of 1 and an aspect of 0.5, half the height goes from
  // 0.577 to 1.155 and half the width stays 0.577.
  const double halfHeight = std::tan(Radians(fieldOfView) / 2) * std::max(1.0, narrowestAspect / aspect);
  return {halfHeight * aspect, halfHeight};
}

Vec3 Camera::WorldToViewport(const Vec3& point) const {
  const Vec3 seen = Inverse(GetNode().Rotation()) * (point - GetNode().Position());
  // A point in the camera's own plane has no place in the picture, and dividing by its depth would
  // give infinities.
  if (seen.z == 0) return Vec3{0};
  return {(Vec2(seen) / seen.z - Vec2{0, lensShift}) / HalfExtents() * 0.5 + 0.5, seen.z};
}

Vec3 Camera::WorldToScreen(const Vec3& point) const {
  return WorldToViewport(point) * Vec3(Screen::Current().Size(), 1);
}

Vec3 Camera::ViewportToWorld(const Vec3& point) const {
  // Undoes WorldToViewport step by step: the offset at a depth of 1 is found first, then scaled by
  // the real depth.
  const Vec3 seen = Vec3((Vec2(point) * 2.0 - 1.0) * HalfExtents() + Vec2{0, lensShift}, 1) * point.z;
  return GetNode().Position() + GetNode().Rotation() * seen;
}

Vec3 Camera::ScreenToWorld(const Vec3& point) const {
  return ViewportToWorld(point / Vec3(Screen::Current().Size(), 1));
}

Ray Camera::ScreenToRay(const Vec2& point) const {
  const Vec3 atUnitDepth = ScreenToWorld({point, 1}) - GetNode().Position();
  return {GetNode().Position() + atUnitDepth * nearClip, Normalized(atUnitDepth)};
}

Mat4 Camera::RelativeViewProjection() const {
  const Vec2 half = HalfExtents();
  Mat4 projection{0};
  // The w of a clip point is its depth. The z terms take nearClip to -1 and farClip to 1 after the
  // division, and the shift matches WorldToViewport.
  projection[0][0] = 1 / half.x;
  projection[1][1] = 1 / half.y;
  projection[2][1] = -lensShift / half.y;
  projection[2][2] = (farClip + nearClip) / (farClip - nearClip);
  projection[3][2] = -2 * farClip * nearClip / (farClip - nearClip);
  projection[2][3] = 1;
  return projection * Compose(Vec3{0}, Inverse(GetNode().Rotation()), Vec3{1});
}

void Camera::Describe(Fields& fields) {
  fields("isMain", isMain)("fieldOfView", fieldOfView)("narrowestAspect", narrowestAspect)("lensShift", lensShift);
  fields("nearClip", nearClip)("farClip", farClip)("clearMode", clearMode)("background", background);
}

void Camera::OnEnable() { active.push_back(this); }

void Camera::OnDisable() { std::erase(active, this); }

void Skybox::Describe(Fields& fields) { fields("material", material); }

}  // namespace cindervale::engine
