#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/scene/component.h"
#include "world/scenery/encounter_landmarks.h"
#include "world/scenery/scenery_layout.h"
#include "world/scenery/segment_dresser.h"
#include "world/scenery/stage1_environment_batcher.h"

namespace cindervale::world {

class StageAtmosphereProfile;
class WorldArtCatalog;

/// What to lay a stretch of road out with: the first stage's art, and the streamer's own where that has none.
struct SceneryAuthoringArt {
  PrefabList TreePrefabs;
  PrefabList PropPrefabs;
  PrefabList CloudPrefabs;
  MaterialRef AuthoringRoadTileMaterial;
  MaterialRef AuthoringGrassTileMaterial;
  Prefab BossHabitatPrefab;
  Prefab ChallengeTowerPrefab;
};

/// Turns the short stretch of road beneath its node (see "world/scenery/scenery_layout.h") into an endless one: what
/// falls behind the viewer goes to the far end and is dressed anew. Only a change of theme makes or destroys nodes.
/// Whatever is missing is skipped without a word.
class Stage1EnvironmentStreamer final : public Component {
 public:
  /// The node whose depth the road streams around, given by whoever binds the stage: the camera's. Without one, or
  /// once it is gone, the viewer stands at depth 0.
  void FollowViewer(const Handle<Node>& viewer) { _viewer = viewer; }
  /// Takes stock of the nodes as they stand. It also happens on enable.
  void AdoptAuthoredHierarchy();
  /// Without one there is nothing to stream.
  bool HasAuthoredSegments() const { return !_segments.empty(); }
  double WorldGroundHeight() const;

  /// False, with nothing changed, when the stage has no theme or its theme is the active one.
  bool ApplyStageTheme(int stage);
  /// Null until a theme is applied.
  const StageArtTheme* ActiveTheme() const { return _activeTheme.get(); }
  std::shared_ptr<StageAtmosphereProfile> ActiveAtmosphereProfile() const;
  /// Rises with every theme applied.
  int ThemeRevision() const { return _themeRevision; }

  /// Says which landmark is due. A new stage hides both at once.
  void SetEncounterPresentation(int stage, bool bossRound, bool challengeActive);
  /// All that the boss's lair draws above the ground, in the world before the bend, where it stands once risen; nothing
  /// while it is put away or sunk out of sight.
  std::optional<Bounds> TryGetBossHabitatBounds() const {
    return _landmarks.TryGetBossHabitatBounds(WorldGroundHeight());
  }

  /// Dresses every segment again, by the first stage's theme if none is active.
  void RedressAll();
  SceneryAuthoringArt AuthoringArt() const;

  const StreamerSettings& Settings() const { return _settings; }
  /// For diagnostics: whether the scenery is drawn instanced, and in how many draws.
  const Stage1EnvironmentBatcher& Batcher() const { return _batcher; }
  void Describe(Fields& fields) override { _settings.Describe(fields); }

 private:
  struct Cloud {
    Handle<Node> node;
    double anchorZ = 0;
  };

  void OnEnable() override { AdoptAuthoredHierarchy(); }
  void OnLateUpdate() override;
  void OnDisable() override { _batcher.Restore(); }

  double ViewerDepth() const;
  void StreamSegments(double viewerDepth);
  void Reposition(RoadSegment& segment, double anchorZ);
  void StreamClouds(double viewerDepth);
  void RebuildScenery(const WorldArtCatalog& catalog, const StageArtTheme& theme, int stage);

  StreamerSettings _settings;
  std::vector<RoadSegment> _segments;
  std::vector<Cloud> _clouds;
  SegmentDresser _dresser;
  EncounterLandmarks _landmarks{_settings};
  Stage1EnvironmentBatcher _batcher;
  Handle<Node> _viewer;
  std::shared_ptr<StageArtTheme> _activeTheme;
  int _themeRevision = 0;
};

}  // namespace cindervale::world
