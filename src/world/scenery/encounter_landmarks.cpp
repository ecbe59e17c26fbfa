/*
 * Raises and sinks two landmarks ahead of the viewer, one for boss rounds and one for challenges.
 * Adopt comes first, since it finds their roots and measures how far down the tower must go.
 * SetEncounter records the situation, and Update moves each visibility toward its target and
 * places the root to match. The habitat's target grows with the depth the viewer has covered,
 * while the tower's is simply 0 or 1.
 */
#include "world/scenery/encounter_landmarks.h"

#include "engine/render/renderer.h"
#include "engine/scene/node.h"

namespace cindervale::world {
namespace {

constexpr double ShortestDistance = 0.01;
constexpr double FaintestVisibility = 0.0001;

// Moves by at most seconds divided by duration, so half a second of a two-second duration changes
// the visibility by 0.25. A duration of 0 or less jumps straight to the target.
double Approach(double visibility, double target, double seconds, double duration) {
  return duration <= 0 ? target : MoveTowards(visibility, target, std::max(seconds, 0.0) / duration);
}

}  // namespace

void EncounterLandmarks::Adopt(const Node& streamer) {
  _habitat.root = streamer.Find(SceneryLayout::BossHabitatRootName);
  _tower.root = streamer.Find(SceneryLayout::ChallengeTowerRootName);
  _towerHideDepth = MeasureTowerHideDepth();
}

void EncounterLandmarks::Hide(double viewerDepth) {
  _habitat.visibility = _tower.visibility = 0;
  Place(_habitat, 0, _settings.bossHabitatInitialHeight, viewerDepth);
  Place(_tower, 0, -_towerHideDepth, viewerDepth);
}

void EncounterLandmarks::SetEncounter(int stage, bool bossRound, bool challengeActive, double viewerDepth) {
  stage = std::max(stage, 1);
  // The comparisons need the old values, so the fields are overwritten afterwards. A new stage
  // hides both landmarks at once, while a change of boss round alone restarts the reveal and lets
  // the habitat move gradually.
  if (stage != _stage) _habitat.visibility = _tower.visibility = 0;
  if (stage != _stage || bossRound != _bossRound) {
    _revealProgress = 0;
    _revealStartDepth = viewerDepth;
  }
  _stage = stage;
  _bossRound = bossRound;
  _challengeActive = challengeActive;
  // Zero seconds lets no time pass for the fades, yet positions and active states are brought up
  // to date at once.
  Update(viewerDepth, 0);
}

void EncounterLandmarks::Update(double viewerDepth, double seconds) {
  const double habitatTarget = BossHabitatTarget(viewerDepth);
  const bool makingWay = _challengeActive && _habitat.visibility > 0;
  const double habitatDuration =
      makingWay ? _settings.bossHabitatChallengeHideDuration : _settings.landmarkSwapDuration;
  _habitat.visibility = Approach(_habitat.visibility, habitatTarget, seconds, habitatDuration);
  Place(_habitat, habitatTarget, _settings.bossHabitatInitialHeight, viewerDepth);

  const double towerTarget = _challengeActive ? 1 : 0;
  _tower.visibility = Approach(_tower.visibility, towerTarget, seconds, _settings.landmarkSwapDuration);
  Place(_tower, towerTarget, -_towerHideDepth, viewerDepth);
}

double EncounterLandmarks::BossHabitatTarget(double viewerDepth) {
  if (!_bossRound) return 0;
  const double distance = std::max(_settings.bossHabitatRevealDistance, ShortestDistance);
  // Taking the maximum keeps the habitat from sinking when the viewer moves back. With a start of
  // 10 and a distance of 20, a depth of 15 gives 0.25. Progress also grows during a challenge, so
  // the habitat afterwards returns to the height it has earned.
  _revealProgress = std::max(_revealProgress, Clamp01((viewerDepth - _revealStartDepth) / distance));
  return _challengeActive ? 0 : SmoothStep(0, 1, _revealProgress);
}

std::optional<Bounds> EncounterLandmarks::TryGetBossHabitatBounds(double groundY) const {
  const Node* root = _habitat.root.Get();
  if (!root || !root->IsActiveInHierarchy()) return std::nullopt;
  // The scenery's renderers are switched off and drawn in batches, so every renderer on an active node counts.
  std::optional<Bounds> drawn;
  for (const Renderer* renderer : root->GetAllInChildren<Renderer>()) {
    // Starting from the first renderer's box keeps a default box from stretching the result.
    if (!drawn) drawn = renderer->WorldBounds();
    drawn->Include(renderer->WorldBounds());
  }
  if (!drawn) return std::nullopt;
  // As it comes up for a boss round, where it will stand: what makes way for it need do so only once.
  if (_bossRound && !_challengeActive && root->Parent()) {
    const Vec3 at = root->LocalPosition();
    const Vec3 lift = root->Parent()->ToWorld({at.x, _settings.groundHeight, at.z}) - root->Position();
    drawn = Bounds{drawn->min + lift, drawn->max + lift};
  }
  // A box wholly below the ground counts as nothing, and one that is partly below is cut off at
  // the ground.
  if (drawn->max.y <= groundY) return std::nullopt;
  drawn->min.y = std::max(drawn->min.y, groundY);
  return drawn;
}

double EncounterLandmarks::MeasureTowerHideDepth() const {
  double depth = std::max(_settings.landmarkFallbackHideDepth, ShortestDistance);
  if (!_tower.root) return depth;

  const double padding = std::max(_settings.landmarkHiddenPadding, 0.0);
  // The boxes are brought into the tower's own space, so their tops are heights above its root
  // wherever it stands now. Inactive nodes are searched too, because a hidden tower is switched
  // off.
  const Mat4 toTower = AffineInverse(_tower.root->LocalToWorld());
  for (const Renderer* renderer : _tower.root->GetAllInChildren<Renderer>(Search::IncludeInactive)) {
    depth = std::max(depth, renderer->WorldBounds().Transformed(toTower).max.y + padding);
  }
  return depth;
}

void EncounterLandmarks::Place(const Landmark& landmark, double target, double hiddenOffset, double viewerDepth) const {
  Node* root = landmark.root.Get();
  if (!root) return;
  // Visibility 0 leaves the root at the hidden offset from the ground, and 1 puts it on the
  // ground.
  root->SetLocalPosition({0, _settings.groundHeight + SmoothStep(hiddenOffset, 0, landmark.visibility),
                          viewerDepth + std::max(_settings.encounterLandmarkDistance, 0.0)});
  // Counting the target as well switches a landmark on before it starts to rise, and the
  // visibility keeps a sinking one on until it is down.
  root->SetActive(std::max(target, landmark.visibility) > FaintestVisibility);
}

}  // namespace cindervale::world
