/*
 * Builds a gun and a hand out of primitive meshes, one child node for each part. The gun is data:
 * GunParts lists the shapes, and BuildWeaponSilhouette creates those that belong to every gun or
 * to the wanted kind. MuzzleDepths is a separate table that has to agree with the barrels in
 * GunParts. Checks at compile time make sure that no weapon kind is left out of either table. Guns
 * and hands both end in CreateWeaponPart, which gives each part a new material.
 */
#include "world/art/generated_rig_parts.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string_view>

#include "engine/core/format.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/primitives.h"
#include "engine/scene/node.h"
#include "world/art/skin_palette.h"
#include "world/art/soft_launch_visual.h"

namespace cindervale::world {
namespace {

using enum Primitive;
using enum WeaponKind;

struct Shape {
  std::string_view name;
  Primitive primitive;
  Vec3 position;
  Vec3 scale;
  Vec3 rotation;
};

// The values index the paints array in BuildWeaponSilhouette, so the order here and the order
// there must change together.
enum class Paint : int { Body, Grade, Wood, Dark };

struct GunPart {
  /// Nothing for a part of every gun.
  std::optional<WeaponKind> kind;
  Shape shape;
  Paint paint;
  float emission;
};

constexpr std::nullopt_t AnyKind = std::nullopt;
constexpr Vec3 Upright{0, 0, 0};
// The scale applies before the rotation, so the y scale of a Lengthwise cylinder runs along the
// gun's z axis and its x and z scales set the thickness.
constexpr Vec3 Lengthwise{90, 0, 0};
constexpr Vec3 Crosswise{0, 0, 90};
constexpr Vec3 Raked{-19, 0, 0};

constexpr Shape Coil(std::string_view name, double z) {
  return {name, Cylinder, {0, 0.012, z}, {0.062, 0.018, 0.062}, Lengthwise};
}
constexpr Shape TwinBarrel(std::string_view name, double x) {
  return {name, Cylinder, {x, 0.01, 0.27}, {0.042, 0.255, 0.042}, Lengthwise};
}
constexpr Shape TwinRing(std::string_view name, double x) {
  return {name, Cylinder, {x, 0.01, 0.525}, {0.057, 0.022, 0.057}, Lengthwise};
}
constexpr Shape FrontSight(double z) { return {"FrontSight", Cube, {0, 0.078, z}, {0.028, 0.048, 0.04}, Upright}; }

constexpr GunPart GunParts[] = {
    {AnyKind, {"Receiver", Capsule, {0, 0.005, -0.04}, {0.108, 0.16, 0.095}, Lengthwise}, Paint::Body, 0.08f},
    {AnyKind, {"ReceiverTrim", Cylinder, {0, 0.01, -0.025}, {0.12, 0.072, 0.12}, Crosswise}, Paint::Grade, 0.12f},
    {AnyKind, {"Grip", Cube, {0, -0.165, -0.15}, {0.115, 0.215, 0.105}, Raked}, Paint::Wood, 0},
    {AnyKind, {"GripCap", Cube, {0, -0.275, -0.19}, {0.13, 0.045, 0.12}, Raked}, Paint::Dark, 0},

    {Explosive, {"HeavyBarrel", Cylinder, {0, 0.012, 0.25}, {0.082, 0.235, 0.082}, Lengthwise}, Paint::Body, 0.08f},
    {Explosive, {"HeavyMuzzle", Cylinder, {0, 0.012, 0.485}, {0.115, 0.04, 0.115}, Lengthwise}, Paint::Grade, 0.22f},
    {Explosive, FrontSight(0.46), Paint::Grade, 0.2f},

    {Piercing, {"LongBarrel", Cylinder, {0, 0.012, 0.3}, {0.038, 0.31, 0.038}, Lengthwise}, Paint::Body, 0.1f},
    {Piercing, Coil("EnergyCoil_0", 0.12), Paint::Grade, 0.32f},
    {Piercing, Coil("EnergyCoil_1", 0.28), Paint::Grade, 0.32f},
    {Piercing, Coil("EnergyCoil_2", 0.44), Paint::Grade, 0.32f},
    {Piercing, FrontSight(0.55), Paint::Grade, 0.2f},

    {Shotgun, TwinBarrel("BarrelL", -0.052), Paint::Body, 0.08f},
    {Shotgun, TwinBarrel("BarrelR", 0.052), Paint::Body, 0.08f},
    {Shotgun, TwinRing("MuzzleRingL", -0.052), Paint::Grade, 0.15f},
    {Shotgun, TwinRing("MuzzleRingR", 0.052), Paint::Grade, 0.15f},
    {Shotgun, FrontSight(0.48), Paint::Grade, 0.2f},

    {Single, {"RevolverChamber", Cylinder, {0, 0.005, 0.01}, {0.095, 0.085, 0.095}, Crosswise}, Paint::Dark, 0.05f},
    {Single, {"Barrel", Cylinder, {0, 0.015, 0.25}, {0.052, 0.225, 0.052}, Lengthwise}, Paint::Body, 0.08f},
    {Single, {"MuzzleRing", Cylinder, {0, 0.015, 0.475}, {0.066, 0.025, 0.066}, Lengthwise}, Paint::Grade, 0.18f},
    {Single, FrontSight(0.44), Paint::Grade, 0.2f},
};

/// Every kind has a barrel of its own.
consteval bool EachKindHasItsOwnParts() {
  // Parts of every gun hold no kind and so never equal one: they do not count here. A new
  // WeaponKind stops the build until a part names it.
  for (const WeaponKind kind : EnumValues<WeaponKind>) {
    if (std::ranges::none_of(GunParts, [&](const GunPart& part) { return part.kind == kind; })) return false;
  }
  return true;
}
static_assert(EachKindHasItsOwnParts(), "GunParts: a barrel of its own for each weapon kind");

/// Where each kind's barrel ends, along +z.
struct MuzzleDepth {
  WeaponKind id;
  double depth;
};
// These depths are kept by hand and not worked out from GunParts. Single's ring is centred at z =
// 0.475 and its muzzle lies at 0.51, so a barrel that is moved or stretched needs its row changed
// too.
constexpr MuzzleDepth MuzzleDepths[] = {
    {Single, 0.51},
    {Shotgun, 0.55},
    {Piercing, 0.62},
    {Explosive, 0.53},
};
static_assert(OneRowPerValue<WeaponKind>(MuzzleDepths), "MuzzleDepths: a muzzle for each weapon kind");

void CreateWeaponPart(Node& parent, const Shape& shape, Color color, float emission) {
  // Shape only views its name, which for a finger is a local string of the loop, so the node is
  // given a copy.
  Node& part = parent.CreateChild(std::string(shape.name));
  part.SetLocalPosition(shape.position);
  part.SetLocalScale(shape.scale);
  part.SetLocalRotation(Euler(shape.rotation));
  part.Add<MeshRenderer>(PrimitiveMesh(shape.primitive), SoftLaunchVisual::CreateMaterial(color, emission));
}

}  // namespace

void BuildWeaponSilhouette(Node& parent, WeaponKind kind, Color gradeColor) {
  // In the order of Paint: Body, Grade, Wood, Dark. The body is a dark blue-grey moved 16% of the
  // way to the grade colour, so it differs slightly from grade to grade.
  const std::array paints{Lerp(Color::Hex(0x202B38), gradeColor, 0.16), gradeColor, Color::Hex(0x7A452D),
                          Color::Hex(0x111820)};
  // An undefined kind becomes Single before the loop. Otherwise it would match only the shared
  // parts and leave a gun with no barrel.
  const WeaponKind drawn = DefinedOr(kind, Single);
  for (const GunPart& part : GunParts) {
    // A part without a kind takes the drawn kind's value and so always passes; a part of another
    // kind is skipped.
    if (part.kind.value_or(drawn) != drawn) continue;
    CreateWeaponPart(parent, part.shape, paints[static_cast<int>(part.paint)], part.emission);
  }
}

// Falls back to Single as BuildWeaponSilhouette does, so that the muzzle of an undefined kind sits
// on the barrel that is drawn.
double WeaponMuzzleDepth(WeaponKind kind) { return RowFor(MuzzleDepths, kind, Single).depth; }

void BuildFirstPersonHand(Node& anchor, int visualSlot, int skin) {
  // Slot 0 gives -1, slot 1 gives 0 and slot 2 gives 1. In slot 0 the sleeve moves to x = -0.075
  // and rolls by 24 degrees, slot 2 mirrors that, and slot 1 is straight. The value is not
  // clamped, so slots beyond these lean further.
  const double side = visualSlot - 1;
  const Color fur = SkinFurColor(skin);
  CreateWeaponPart(anchor, {"Hand", Sphere, {0.018 * side, -0.205, -0.13}, {0.145, 0.14, 0.14}, Upright}, fur, 0);
  CreateWeaponPart(anchor, {"Sleeve", Capsule, {0.075 * side, -0.39, -0.18}, {0.125, 0.24, 0.125}, {0, 0, -24 * side}},
                   SkinSleeveColor(skin), 0);

  const Color fingerColor = Lerp(fur, Color::Hex(0x9B624B), 0.12);
  for (int finger = 0; finger < 3; ++finger) {
    const std::string name = Format("Finger_{0}", finger);
    // Centred on the anchor at x = -0.042, 0 and 0.042. Unlike the hand and the sleeve, the
    // fingers do not shift with the slot.
    CreateWeaponPart(anchor, {name, Capsule, {0.042 * (finger - 1), -0.17, -0.215}, {0.025, 0.07, 0.025}, {70, 0, 0}},
                     fingerColor, 0);
  }
}

}  // namespace cindervale::world
