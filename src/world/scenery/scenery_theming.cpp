/*
 * Swaps the art beneath the streamer's node for that of another theme: it repaints ground tiles,
 * refills slots, and replaces clouds and landmarks. Old nodes are detached before their successors
 * are made, so a search by name or a walk over children meets only the new ones. The streamer's
 * records and the batcher still refer to the old nodes afterwards, so the caller has to adopt the
 * hierarchy again.
 */
#include "world/scenery/scenery_theming.h"

#include <algorithm>
#include <optional>

#include "engine/core/random.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/template.h"
#include "world/art/world_art.h"

namespace cindervale::world {
namespace {

// A quarter tile is 1.28, while neighbouring columns lie 5.12 apart, so a tile can match one
// column at most.
constexpr double ColumnTolerance = SceneryLayout::TileSize / 4;

struct CloudPose {
  Vec3 position;
  Quat rotation;
  Vec3 scale;
};

/// Destruction waits for the end of the frame, and until then nobody must find the node.
void Discard(Node& node) {
  node.SetActive(false);
  node.SetParent(nullptr);
  node.Destroy();
}

// The loop ends because Discard detaches the node at once; destruction alone would leave the child
// count as it is until the end of the frame.
void DiscardChildren(Node& parent) {
  while (parent.ChildCount() > 0) Discard(*parent.Children().back());
}

// Slots are ruled out by name first, because position would not do it: a prop slot at x = 0.6 lies
// within 1.28 of the road column and would be painted as road.
std::optional<int> TileColumnOf(const Node& child) {
  if (IsTreeSlot(child) || IsPropSlot(child)) return std::nullopt;
  for (int column = 0; column < std::ssize(SceneryLayout::ColumnOffsets); ++column) {
    if (std::abs(child.LocalPosition().x - SceneryLayout::ColumnOffsets[column]) <= ColumnTolerance) return column;
  }
  return std::nullopt;
}

// Removing the nulls first lets the caller use every entry unchecked. The upper bound of Range is
// exclusive, so with three entries the last swaps with index 0 to 2, then the middle one with 0 or
// 1. The same seed gives the same order.
PrefabList Shuffled(PrefabList variants, int seed) {
  std::erase(variants, nullptr);
  RandomSource random(seed);
  for (int count = std::ssize(variants); count >= 2; --count) {
    std::swap(variants[random.Range(0, count)], variants[count - 1]);
  }
  return variants;
}

CloudPose NewCloudPose(int index, const Node& model, const StreamerSettings& settings, double viewerDepth) {
  const double range = settings.cloudLateralRange;
  // Six clouds over a range of 18.32 stand at -18.32, -10.992 and so on to 18.32. A single cloud
  // goes to the middle, as the division would be by zero.
  const double x = settings.cloudCount < 2 ? 0 : Lerp(-range, range, index / (settings.cloudCount - 1.0));
  const double z = viewerDepth + settings.cloudNearDistance + settings.cloudSpacing * index;
  return {{x, settings.cloudHeight, z}, model.LocalRotation(), model.LocalScale()};
}

}  // namespace

bool HoldsTemplate(const PrefabList& list) {
  return std::ranges::any_of(list, [](const Prefab& prefab) { return prefab != nullptr; });
}

MaterialRef TileMaterialOf(const Prefab& tile) {
  const auto* renderer = tile ? tile->Root().GetInChildren<MeshRenderer>(Search::IncludeInactive) : nullptr;
  return renderer ? renderer->GetMaterial() : nullptr;
}

void PaintGround(const RoadSegment& segment, const MaterialRef& road, const MaterialRef& grass) {
  if (!segment.Root) return;
  for (const Node* child : segment.Root->Children()) {
    const std::optional<int> column = TileColumnOf(*child);
    const MaterialRef& material = column == SceneryLayout::RoadColumn ? road : grass;
    if (!column || !material) continue;
    for (auto* renderer : child->GetAllInChildren<MeshRenderer>(Search::IncludeInactive)) {
      renderer->SetMaterial(material);
    }
  }
}

void RefillSlots(std::span<const Handle<Node>> slots, const PrefabList& variants,
                 std::span<const double> groundOffsets) {
  if (!HoldsTemplate(variants)) return;
  for (const Handle<Node>& slot : slots) {
    if (!slot) continue;
    DiscardChildren(*slot);
    for (std::size_t i = 0; i < variants.size(); ++i) {
      Node* variant = WorldArt::InstantiatePrefab(variants[i], slot.Get());
      if (!variant) continue;
      // Offsets go by the place in the list, so a skipped null entry does not shift those after
      // it; variants past the end of the offsets stay at 0.
      variant->SetLocalPosition({0, i < groundOffsets.size() ? groundOffsets[i] : 0, 0});
      variant->SetActive(false);
    }
  }
}

void ReplaceClouds(Node& streamer, const PrefabList& variants, const StreamerSettings& settings, double viewerDepth) {
  if (!HoldsTemplate(variants)) return;
  Node* root = streamer.Find(SceneryLayout::CloudsRootName);
  if (!root) root = &streamer.CreateChild(std::string(SceneryLayout::CloudsRootName));

  // The poses are copied out before the old clouds go. With four old clouds and a count of six,
  // the first four new ones inherit poses and the last two get computed ones.
  std::vector<CloudPose> poses;
  for (const Node* old : root->Children()) {
    poses.push_back({old->LocalPosition(), old->LocalRotation(), old->LocalScale()});
  }
  DiscardChildren(*root);

  const PrefabList order = Shuffled(variants, settings.randomSeed);
  // A count of zero or less still makes one cloud, and old clouds beyond the count get no
  // successor.
  for (int i = 0; i < std::max(settings.cloudCount, 1); ++i) {
    const Prefab& prefab = order[i % order.size()];
    const CloudPose pose = i < std::ssize(poses) ? poses[i] : NewCloudPose(i, prefab->Root(), settings, viewerDepth);
    Node& cloud = *WorldArt::InstantiatePrefab(prefab, root);
    cloud.SetLocalPosition(pose.position);
    cloud.SetLocalRotation(pose.rotation);
    cloud.SetLocalScale(pose.scale);
  }
}

void ReplaceLandmark(Node& streamer, std::string_view rootName, const Prefab& prefab) {
  if (Node* old = streamer.Find(rootName)) Discard(*old);
  if (prefab) WorldArt::InstantiatePrefab(prefab, &streamer.CreateChild(std::string(rootName)));
}

}  // namespace cindervale::world
