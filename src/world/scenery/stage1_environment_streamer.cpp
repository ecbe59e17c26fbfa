/*
 * Moves a fixed set of segments and clouds along with the viewer, and swaps their art when the
 * stage's theme changes. Adoption records the nodes and their depths, and each late update
 * compares those records with the viewer's depth in the streamer's space, shifts what has dropped
 * out of range by whole spans, moves the landmarks and lastly draws the batches. A theme change
 * replaces nodes, so it gives the renderers back first and adopts everything again afterwards.
 */
#include "world/scenery/stage1_environment_streamer.h"

#include "engine/core/time.h"
#include "engine/scene/node.h"
#include "world/art/world_art.h"
#include "world/scenery/scenery_theming.h"

namespace cindervale::world {
namespace {

// One entry for each prop variant, in list order: the second is raised by 0.01, the third sunk by
// 0.115. They serve only when the first theme brings no offsets.
constexpr std::array LegacyPropGroundOffsets{0.0, 0.01, -0.115};

std::span<Node* const> ChildrenOf(const Node* node) { return node ? node->Children() : std::span<Node* const>{}; }

// The choice is for the list as a whole: one usable entry is enough to keep it, and gaps are not
// filled from the fallback.
PrefabList FilledOr(const PrefabList& list, const PrefabList& fallback) {
  return HoldsTemplate(list) ? list : fallback;
}

MaterialRef MaterialOr(const MaterialRef& material, const Prefab& tile) {
  return material ? material : TileMaterialOf(tile);
}

std::span<const double> PropGroundOffsets(const StageArtTheme& theme) {
  if (theme.PropGroundOffsets.empty() && IsLegacyTheme(&theme)) return LegacyPropGroundOffsets;
  return theme.PropGroundOffsets;
}

}  // namespace

void Stage1EnvironmentStreamer::AdoptAuthoredHierarchy() {
  Node& root = GetNode();
  // Starting the generator over makes the dressing repeatable: the same segments and theme,
  // redressed after an adoption, come out the same.
  _dresser.Reseed(_settings.randomSeed);
  _landmarks.Adopt(root);

  _segments.clear();
  for (Node* child : ChildrenOf(root.Find(SceneryLayout::SegmentsRootName))) {
    _segments.push_back(RoadSegment::Adopt(*child));
  }
  _clouds.clear();
  for (Node* child : ChildrenOf(root.Find(SceneryLayout::CloudsRootName))) {
    // The depth is remembered here and from then on drives the streaming, so a cloud moved by
    // other code is not noticed until the next adoption.
    _clouds.push_back({child, child->LocalPosition().z});
  }

  // A streamer that is switched off draws nothing, so it must leave the renderers to themselves.
  _batcher.Rebuild(HasAuthoredSegments() && IsEnabled() ? &root : nullptr);
}

double Stage1EnvironmentStreamer::WorldGroundHeight() const {
  return GetNode().ToWorld({0, _settings.groundHeight, 0}).y;
}

std::shared_ptr<StageAtmosphereProfile> Stage1EnvironmentStreamer::ActiveAtmosphereProfile() const {
  return _activeTheme ? _activeTheme->AtmosphereProfile : nullptr;
}

void Stage1EnvironmentStreamer::SetEncounterPresentation(int stage, bool bossRound, bool challengeActive) {
  _landmarks.SetEncounter(stage, bossRound, challengeActive, ViewerDepth());
}

bool Stage1EnvironmentStreamer::ApplyStageTheme(int stage) {
  const auto& catalog = WorldArt::Catalog();
  const auto theme = catalog ? catalog->ResolveStageTheme(stage) : nullptr;
  if (!theme || theme == _activeTheme) return false;

  // RebuildScenery walks the recorded segments, so without this a theme applied before the first
  // adoption would leave the road untouched.
  if (!HasAuthoredSegments()) AdoptAuthoredHierarchy();
  // The grouped renderers are about to be destroyed or repainted. Batching resumes with the
  // adoption inside RedressAll.
  _batcher.Restore();
  RebuildScenery(*catalog, *theme, stage);
  // Set before RedressAll, which dresses by the active theme and would otherwise use the previous
  // one's weights.
  _activeTheme = theme;
  RedressAll();
  // This has to follow the adoption in RedressAll, which finds the new landmark roots. The update
  // with no time elapsed places them at once instead of in the next frame.
  _landmarks.Hide(ViewerDepth());
  _landmarks.Update(ViewerDepth(), 0);
  ++_themeRevision;
  return true;
}

void Stage1EnvironmentStreamer::RebuildScenery(const WorldArtCatalog& catalog, const StageArtTheme& theme, int stage) {
  const MaterialRef road = MaterialOr(catalog.ResolveStageRoadTileMaterial(stage), _settings.roadTilePrefab);
  const MaterialRef grass = MaterialOr(catalog.ResolveStageGrassTileMaterial(stage), _settings.grassTilePrefab);
  // The theme's own list comes first, then the streamer's, then the catalogue's.
  const PrefabList trees = FilledOr(theme.TreePrefabs, FilledOr(_settings.treePrefabs, catalog.TreePrefabs));
  const PrefabList props = FilledOr(theme.PropPrefabs, FilledOr(_settings.propPrefabs, catalog.RockPrefabs));
  const PrefabList clouds = FilledOr(theme.CloudPrefabs, FilledOr(_settings.cloudPrefabs, catalog.CloudPrefabs));

  for (const RoadSegment& segment : _segments) {
    PaintGround(segment, road, grass);
    RefillSlots(segment.Trees, trees, {});
    RefillSlots(segment.Props, props, PropGroundOffsets(theme));
  }
  Node& root = GetNode();
  ReplaceClouds(root, clouds, _settings, ViewerDepth());
  ReplaceLandmark(root, SceneryLayout::BossHabitatRootName, catalog.ResolveStageBossHabitatPrefab(stage));
  ReplaceLandmark(root, SceneryLayout::ChallengeTowerRootName, catalog.ResolveStageChallengeTowerPrefab(stage));
}

void Stage1EnvironmentStreamer::RedressAll() {
  if (!_activeTheme && WorldArt::Catalog()) _activeTheme = WorldArt::Catalog()->ResolveStageTheme(1);
  // Adoption comes before dressing, since it renews the slot handles and reseeds the dresser.
  AdoptAuthoredHierarchy();
  for (const RoadSegment& segment : _segments) _dresser.Redress(segment, ActiveTheme());
}

SceneryAuthoringArt Stage1EnvironmentStreamer::AuthoringArt() const {
  const auto& catalog = WorldArt::Catalog();
  const auto first = catalog ? catalog->ResolveStageTheme(1) : nullptr;
  // Without a first theme an empty one stands in, so each choice below falls through to the
  // streamer's own settings.
  const StageArtTheme theme = first ? *first : StageArtTheme{};
  return {FilledOr(theme.TreePrefabs, _settings.treePrefabs),
          FilledOr(theme.PropPrefabs, _settings.propPrefabs),
          FilledOr(theme.CloudPrefabs, _settings.cloudPrefabs),
          MaterialOr(theme.RoadTileMaterial, _settings.roadTilePrefab),
          MaterialOr(theme.GrassTileMaterial, _settings.grassTilePrefab),
          catalog ? catalog->ResolveStageBossHabitatPrefab(1) : nullptr,
          theme.ChallengeTowerPrefab};
}

void Stage1EnvironmentStreamer::OnLateUpdate() {
  if (!HasAuthoredSegments()) return;
  const double viewerDepth = ViewerDepth();
  StreamSegments(viewerDepth);
  StreamClouds(viewerDepth);
  _landmarks.Update(viewerDepth, Time::Delta());
  // Last, because it reads the world matrices that the steps above have just changed.
  _batcher.Render();
}

double Stage1EnvironmentStreamer::ViewerDepth() const { return _viewer ? GetNode().ToLocal(_viewer->Position()).z : 0; }

void Stage1EnvironmentStreamer::StreamSegments(double viewerDepth) {
  // Three segments of 15.36 span 46.08. With the viewer at 21 and a margin of 5 the rear is at 16,
  // so the segment at 0, which ends at 15.36, goes to 46.08. The loops repeat for a viewer who
  // jumps several spans, and the way back has its own limit, one segment length of slack away, so
  // small steps to and fro do not flip a segment.
  const double span = std::ssize(_segments) * SceneryLayout::SegmentLength;
  const double rear = viewerDepth - _settings.behindMargin;
  for (RoadSegment& segment : _segments) {
    if (!segment.Root) continue;
    while (segment.AnchorZ + SceneryLayout::SegmentLength < rear) Reposition(segment, segment.AnchorZ + span);
    while (segment.AnchorZ > rear + span) Reposition(segment, segment.AnchorZ - span);
  }
}

void Stage1EnvironmentStreamer::Reposition(RoadSegment& segment, double anchorZ) {
  segment.AnchorZ = anchorZ;
  segment.Root->SetLocalPosition({0, _settings.groundHeight, anchorZ});
  // Every move dresses the segment anew, so a stretch of road looks different when the viewer
  // returns to it.
  _dresser.Redress(segment, ActiveTheme());
}

void Stage1EnvironmentStreamer::StreamClouds(double viewerDepth) {
  const double spacing = _settings.cloudSpacing;
  const double span = spacing * std::ssize(_clouds);
  // No clouds, or a spacing of zero or less, would give a step that never brings a cloud into
  // range, and the loops below would not end.
  if (span <= 0) return;

  // With the defaults and the viewer at 0 this is 21.79, and six clouds span 38.1. A cloud at 15
  // is more than one spacing of 6.35 nearer, so it goes to 53.1.
  const double nearest = viewerDepth + _settings.cloudNearDistance;
  for (auto& [node, anchorZ] : _clouds) {
    if (!node) continue;
    const double before = anchorZ;
    while (anchorZ + spacing < nearest) anchorZ += span;
    while (anchorZ > nearest + span + spacing) anchorZ -= span;
    // Only a cloud that changed places is written to, and it keeps its height and sideways
    // position.
    if (anchorZ != before) node->SetLocalPosition({node->LocalPosition().x, node->LocalPosition().y, anchorZ});
  }
}

}  // namespace cindervale::world
