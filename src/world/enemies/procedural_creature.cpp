/*
 * Assembles a creature under a root node in the order body, limbs and face, headgear. Each piece
 * is described by a Part, and every helper that adds one ends in Attach, which parents it, places
 * it and gives it a material. The shape number picks both the body form and the headgear, while
 * the main colour is blended into the darker, lighter and accent shades the pieces use.
 */
#include "world/enemies/procedural_creature.h"

#include "engine/core/format.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/primitives.h"
#include "engine/scene/node.h"
#include "world/art/soft_launch_visual.h"

namespace cindervale::world {
namespace {

// The values index BodyForms, so both must keep the same order. A new shape also needs the upper
// bound in AddBody moved.
enum Shape : int { Sprout, Mushroom, Horned, Spiked, Crowned };

struct BodyForm {
  Vec3 scale;
  double squareness;
  double irregularity = 0.025;
  double yaw = 0;
};

/// By shape.
constexpr BodyForm BodyForms[] = {
    {{0.96, 1.06, 0.74}, 0.62, 0.055}, {{0.78, 1.02, 0.68}, 0.62}, {{1.02, 1.08, 0.74}, 0.48, 0.025, 7},
    {{0.96, 0.94, 0.8}, 0.7},          {{1.04, 1.2, 0.8}, 0.58},
};
constexpr BodyForm OtherBodyForm{{0.96, 1.06, 0.74}, 0.62};

struct Part {
  std::string name;
  Vec3 position;
  Vec3 scale;
  Color color;
  double emission = 0;
  Vec3 rotation{};
};

class CreatureBuilder {
 public:
  CreatureBuilder(Node& root, Color main)
      : _root(root),
        _main(main),
        _dark(Lerp(main, Color::Hex(0x17202A), 0.52)),
        _light(Lerp(main, Color::White, 0.34)),
        _accent(Lerp(main, Color::Hex(0xFFD36A), 0.42)) {}

  MaterialRef AddBody(int shape) {
    // The shape arrives as a plain number, so anything outside 0 to 4 takes the spare form instead
    // of reading past the table.
    const BodyForm& form = shape >= Sprout && shape <= Crowned ? BodyForms[shape] : OtherBodyForm;
    return AddBlob({"Body", {0, 0.78, 0}, form.scale, _main, 0.02, {0, form.yaw, 0}}, form.squareness,
                   form.irregularity);
  }

  void AddLimbsAndFace() {
    // Just the right side is listed, and PairOf supplies the left. The face looks toward negative
    // z, so white, pupil and glint sit at -0.438, -0.472 and -0.489, each in front of the last.
    const Part rightSide[] = {
        {"Arm", {0.56, 0.68, -0.01}, {0.17, 0.36, 0.18}, Lerp(_main, _dark, 0.38), 0, {0, 0, -22}},
        {"Foot", {0.28, 0.07, -0.06}, {0.32, 0.32, 0.4}, _dark, 0, {0, 10, 0}},
        {"EyeWhite", {0.21, 0.86, -0.438}, {0.145, 0.165, 0.055}, Color::Hex(0xFFF7D6)},
        {"Pupil", {0.21, 0.85, -0.472}, {0.055, 0.082, 0.025}, Color::Hex(0x10211B)},
        {"EyeGlint", {0.19, 0.885, -0.489}, {0.018, 0.025, 0.012}, Color::White, 0.08},
        {"Cheek", {0.31, 0.65, -0.442}, {0.09, 0.055, 0.025}, Color::Hex(0xF58B88)},
    };
    for (const Part& right : rightSide) {
      for (const Part& part : PairOf(right)) Add(Primitive::Cube, part);
    }
    Add(Primitive::Cube, {"Mouth", {0, 0.61, -0.452}, {0.15, 0.035, 0.025}, Color::Hex(0x552E38)});
  }

  void AddHeadgear(int shape, bool isBoss) {
    switch (shape) {
      case Sprout:
        Add(Primitive::Cylinder, {"SproutStem", {0, 1.45, 0}, {0.055, 0.23, 0.055}, _dark, 0, {0, 0, -12}});
        Add(Primitive::Sphere, {"SproutLeaf", {0.2, 1.65, 0}, {0.28, 0.09, 0.14}, _light, 0.08, {0, 0, 24}});
        break;
      case Mushroom:
        AddBlob({"MushroomCap", {0, 1.32, 0}, {1.12, 0.42, 0.84}, _accent, 0.02}, 0.52, 0.03);
        for (const Part& spot : PairOf({"CapSpot", {0.29, 1.39, -0.39}, {0.13, 0.1, 0.035}, _light, 0, {0, 0, -8}})) {
          Add(Primitive::Cube, spot);
        }
        break;
      case Horned:
        Add(Primitive::Cube, {"Brow", {0, 1.18, -0.61}, {0.58, 0.09, 0.08}, _dark});
        for (const Part& horn : PairOf({"Horn", {0.38, 1.34, 0}, {0.2, 0.38, 0.2}, _accent, 0.06, {0, 0, -24}})) {
          AddCone(horn);
        }
        break;
      case Spiked:
        Add(Primitive::Cylinder, {"HeadBand", {0, 1.23, 0}, {0.71, 0.08, 0.71}, _accent, 0.07});
        AddCone({"TopSpike", {0, 1.29, 0}, {0.28, 0.48, 0.28}, _light, 0.1});
        break;
      // Crowned ends up here, and so does a number outside the enum, so an unknown shape still
      // gets a crown.
      default:
        AddCrown(isBoss ? 5 : 3);
    }
  }

 private:
  // Mirrors a part across x = 0. Negating the whole rotation mirrors turns about y and z, but not
  // one about x, so the parts passed in should have no x turn.
  static std::array<Part, 2> PairOf(Part right) {
    Part left = right;
    left.name += 'L';
    left.position.x = -right.position.x;
    left.rotation = -right.rotation;
    right.name += 'R';
    return {left, right};
  }

  void AddCrown(int spikes) {
    // Spreads the spikes evenly from -0.48 to 0.48 and leans the outer ones outward. With three,
    // the middle one is 0.56 tall and upright, and the outer ones are about 0.5 tall and tilted by
    // 7.68 degrees. The count must be at least 2, because one less than it is the divisor.
    for (int i = 0; i < spikes; ++i) {
      const double x = 0.96 * i / (spikes - 1) - 0.48;
      const Vec3 position{x, 1.34 + 0.05 * std::cos(2.2 * x), 0};
      const Vec3 scale{0.2, 0.44 + 0.12 * (1 - std::abs(x)), 0.2};
      AddCone({Format("CrownSpike_{0}", i), position, scale, _accent, 0.12, {0, 0, -16 * x}});
    }
  }

  void Add(Primitive primitive, const Part& part) {
    Node& node = Node::Create(part.name);
    node.Add<MeshRenderer>(PrimitiveMesh(primitive));
    Attach(node, part);
  }

  void AddCone(const Part& part) { Attach(SoftLaunchVisual::CreateCone(part.name, 8), part); }

  MaterialRef AddBlob(const Part& part, double squareness, double irregularity) {
    return Attach(SoftLaunchVisual::CreateFacetedBlob(part.name, 10, 4, squareness, irregularity), part);
  }

  // The node must already carry a MeshRenderer, because the result of Get is used without a check.
  // The transform is set as local values after parenting, so part positions are relative to the
  // creature's root.
  MaterialRef Attach(Node& node, const Part& part) {
    node.SetParent(&_root);
    node.SetLocalPosition(part.position);
    node.SetLocalRotation(Euler(part.rotation));
    node.SetLocalScale(part.scale);
    MaterialRef material = SoftLaunchVisual::CreateMaterial(part.color, part.emission, RoadBend::InShader);
    node.Get<MeshRenderer>()->SetMaterial(material);
    return material;
  }

  Node& _root;
  Color _main;
  Color _dark;
  Color _light;
  Color _accent;
};

}  // namespace

MaterialRef BuildProceduralCreature(Node& root, const EnemyDefinition& definition, bool isBoss) {
  CreatureBuilder builder(root, definition.Color);
  MaterialRef body = builder.AddBody(definition.Shape);
  builder.AddLimbsAndFace();
  builder.AddHeadgear(definition.Shape, isBoss);
  return body;
}

}  // namespace cindervale::world
