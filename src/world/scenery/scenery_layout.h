#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "engine/core/handle.h"
#include "world/art/art_references.h"

// How a scene lays out its stretch of road. Positions are local to the streamer, and depth is z.
namespace cindervale::world {

struct SceneryLayout {
  /// The streamer's direct children; each may be missing.
  static constexpr std::string_view SegmentsRootName = "Segments";
  static constexpr std::string_view CloudsRootName = "Clouds";
  static constexpr std::string_view BossHabitatRootName = "BossHabitat";
  static constexpr std::string_view ChallengeTowerRootName = "ChallengeTower";

  /// A segment's children are slots or ground tiles. After the prefix comes the side, L or R, and for a tree its
  /// column, counted outward: "TreeSlot_L0_3", "PropSlot_R_11". A slot's children are its variants, one of them active.
  static constexpr std::string_view TreeSlotPrefix = "TreeSlot_";
  static constexpr std::string_view PropSlotPrefix = "PropSlot_";

  static constexpr double TileSize = 5.12;
  static constexpr int RowsPerSegment = 3;
  static constexpr double SegmentLength = TileSize * RowsPerSegment;
  static constexpr std::array ColumnOffsets{-10.24, -5.12, 0.0, 5.12, 10.24};
  static constexpr int RoadColumn = ColumnOffsets.size() / 2;
};

struct StreamerSettings {
  /// What the segments were laid out with. Their materials serve a theme that has none.
  Prefab roadTilePrefab;
  Prefab grassTilePrefab;
  int segmentCount = 3;
  int propsPerSegmentSide = 18;
  /// For a theme without its own, before the catalogue's.
  PrefabList treePrefabs;
  PrefabList propPrefabs;
  PrefabList cloudPrefabs;

  double cloudHeight = 28.56;
  int cloudCount = 6;
  double cloudSpacing = 6.35;
  double cloudLateralRange = 18.32;
  /// A cloud goes to the far end once it is one spacing nearer than this.
  double cloudNearDistance = 21.79;

  /// The landmarks keep this far ahead of the viewer.
  double encounterLandmarkDistance = 45;
  /// The walk that raises the boss habitat.
  double bossHabitatRevealDistance = 8;
  double bossHabitatInitialHeight = -2;
  double landmarkSwapDuration = 0.9;
  double bossHabitatChallengeHideDuration = 0.9;
  double landmarkHiddenPadding = 0.25;
  double landmarkFallbackHideDepth = 6;

  /// How far behind the viewer a segment may end before it goes to the far end.
  double behindMargin = 5;
  double groundHeight = 0;
  int randomSeed = 240813;

  void Describe(Fields& fields);
};

struct RoadSegment {
  Handle<Node> Root;
  /// The depth of its near end.
  double AnchorZ = 0;
  std::vector<Handle<Node>> Trees;
  std::vector<Handle<Node>> Props;

  static RoadSegment Adopt(Node& root);
};

bool IsTreeSlot(const Node& node);
bool IsPropSlot(const Node& node);

}  // namespace cindervale::world
