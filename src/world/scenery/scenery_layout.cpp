/*
 * Lists the settings under the field names they are read by, and turns an authored node into the
 * segment record that streaming works on. The slots are told from the ground tiles by name prefix
 * alone.
 */
#include "world/scenery/scenery_layout.h"

#include "engine/scene/fields.h"
#include "engine/scene/template.h"

namespace cindervale::world {

// Each field name is a key that stored scenes may use, so renaming a member here need not, and
// should not, rename its string.
void StreamerSettings::Describe(Fields& fields) {
  fields("roadTilePrefab", roadTilePrefab)("grassTilePrefab", grassTilePrefab);
  fields("segmentCount", segmentCount)("propsPerSegmentSide", propsPerSegmentSide);
  fields("treePrefabs", treePrefabs)("propPrefabs", propPrefabs)("cloudPrefabs", cloudPrefabs);
  fields("cloudHeight", cloudHeight)("cloudCount", cloudCount)("cloudSpacing", cloudSpacing);
  fields("cloudLateralRange", cloudLateralRange)("cloudNearDistance", cloudNearDistance);
  fields("encounterLandmarkDistance", encounterLandmarkDistance);
  fields("bossHabitatRevealDistance", bossHabitatRevealDistance)("bossHabitatInitialHeight", bossHabitatInitialHeight);
  fields("landmarkSwapDuration", landmarkSwapDuration);
  fields("bossHabitatChallengeHideDuration", bossHabitatChallengeHideDuration);
  fields("landmarkHiddenPadding", landmarkHiddenPadding)("landmarkFallbackHideDepth", landmarkFallbackHideDepth);
  fields("behindMargin", behindMargin)("groundHeight", groundHeight)("randomSeed", randomSeed);
}

RoadSegment RoadSegment::Adopt(Node& root) {
  RoadSegment segment;
  segment.Root = root;
  segment.AnchorZ = root.LocalPosition().z;
  for (Node* child : root.Children()) {
    // A child with neither prefix, such as a ground tile, enters neither list. It still moves with
    // the root, and PaintGround finds it again by its position.
    if (IsTreeSlot(*child)) segment.Trees.emplace_back(child);
    if (IsPropSlot(*child)) segment.Props.emplace_back(child);
  }
  return segment;
}

bool IsTreeSlot(const Node& node) { return node.Name().starts_with(SceneryLayout::TreeSlotPrefix); }
bool IsPropSlot(const Node& node) { return node.Name().starts_with(SceneryLayout::PropSlotPrefix); }

}  // namespace cindervale::world
