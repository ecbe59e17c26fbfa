#pragma once

#include <limits>
#include <optional>

#include "engine/core/geometry.h"
#include "world/scenery/scenery_layout.h"

namespace cindervale::world {

/// The boss habitat and the challenge tower, which keep ahead of the viewer and rise out of the ground when it is
/// their turn: the habitat as the viewer walks into a boss round, the tower with time.
class EncounterLandmarks {
 public:
  explicit EncounterLandmarks(const StreamerSettings& settings) : _settings(settings) {}

  /// Finds the two roots among the children of the streamer's node.
  void Adopt(const Node& streamer);
  /// Puts both away at once.
  void Hide(double viewerDepth);
  void SetEncounter(int stage, bool bossRound, bool challengeActive, double viewerDepth);
  void Update(double viewerDepth, double seconds);
  /// All that the boss habitat draws above the ground at `groundY`, in the world before the bend, where it stands once
  /// risen while it rises for a boss round; nothing while it is put away or sunk out of sight.
  std::optional<Bounds> TryGetBossHabitatBounds(double groundY) const;

 private:
  struct Landmark {
    Handle<Node> root;
    /// From 0 (sunk) to 1.
    double visibility = 0;
  };

  double BossHabitatTarget(double viewerDepth);
  double MeasureTowerHideDepth() const;
  void Place(const Landmark& landmark, double target, double hiddenOffset, double viewerDepth) const;

  const StreamerSettings& _settings;
  Landmark _habitat;
  Landmark _tower;
  double _towerHideDepth = 6;

  int _stage = std::numeric_limits<int>::min();
  bool _bossRound = false;
  bool _challengeActive = false;
  double _revealStartDepth = 0;
  double _revealProgress = 0;
};

}  // namespace cindervale::world
