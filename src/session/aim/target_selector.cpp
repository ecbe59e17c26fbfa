/*
 * Picks the enemy that automatic fire and the crosshair should go for. A ranking query collects
 * the enemies inside the engagement window with their positions, chooses a priority group, fixes a
 * reference X for that group and sorts by distance from it; each step reads what the one before
 * left in the scratch lists. Those lists are shared by the const queries, so a later ranking
 * overwrites the results of an earlier one. Before a wave is engaged, the crosshair takes a
 * separate path that looks further ahead and compares camera turns instead.
 */
#include "session/aim/target_selector.h"

#include <algorithm>
#include <numeric>
#include <tuple>

#include "engine/render/camera.h"
#include "engine/scene/node.h"
#include "session/aim/engagement.h"
#include "session/aim/manual_aim.h"
#include "session/core/session_state.h"
#include "world/atmosphere/world_curve.h"
#include "world/enemies/enemy_actor.h"

namespace cindervale::session {
namespace {

/// An enemy counts as in view while the camera would turn less than this to watch it.
constexpr double AutomaticTargetViewHoldAngle = 9;
/// An attacker is worth a wider turn.
constexpr double AutomaticAttackerPriorityAngle = 15;
/// How deep the front row is.
constexpr double AutomaticTargetSimilarDepthWindow = 0.75;
// Measured along z from the player's depth, as a limit for the approach crosshair only.
constexpr double AutomaticCrosshairPreviewRange = 60;

/// The candidate that needs the smallest turn; among equals, the nearest.
struct LeastTurn {
  EnemyActor* enemy = nullptr;
  double turn = Infinity;

  void Offer(EnemyActor& candidate, double candidateTurn) {
    // The null check comes first because the first candidate has nobody to be compared with. With
    // equal turns, an enemy at z 10 beats one at z 12 whichever is offered first.
    const bool winsTie = enemy && Approximately(candidateTurn, turn) && PositionOf(candidate).z < PositionOf(*enemy).z;
    if (candidateTurn < turn || winsTie) *this = {&candidate, candidateTurn};
  }
};

// Projects the point after the world curve has moved it. The depth test is needed because a point
// behind the camera can still project to an x and y between 0 and 1.
bool IsOnScreen(const Camera& camera, const Vec3& point) {
  const Vec3 viewport = camera.WorldToViewport(WorldCurve::Apply(point));
  return viewport.z > camera.nearClip && viewport.x >= 0 && viewport.x <= 1 && viewport.y >= 0 && viewport.y <= 1;
}

}  // namespace

// Leaves the scratch lists alone and stops at the first enemy the window reaches, so it costs less
// than collecting them.
bool TargetSelector::HasEnemyInRange() const {
  if (!_state.Stage.MainCamera) return false;

  const EngagementWindow window{_state.PlayerDepth()};
  return std::ranges::any_of(*_state.Enemies, [&](const auto& enemy) { return window.Reaches(enemy.Get()); });
}

std::span<EnemyActor* const> TargetSelector::GetEnemiesInRange() const {
  // Cleared before the camera check, so that without a camera the lists hold nothing from an
  // earlier query.
  _enemiesInRange.clear();
  _enemiesInRangePositions.clear();
  if (!_state.Stage.MainCamera) return {};

  const EngagementWindow window{_state.PlayerDepth()};
  for (const Handle<EnemyActor>& enemy : *_state.Enemies) {
    if (!window.Reaches(enemy.Get())) continue;
    _enemiesInRange.push_back(enemy.Get());
    _enemiesInRangePositions.push_back(PositionOf(*enemy));
  }
  return _enemiesInRange;
}

bool TargetSelector::IsAutomaticTargetLockValid(const EnemyActor* target) const {
  return _state.Stage.MainCamera && EngagementWindow{_state.PlayerDepth()}.Reaches(target) && _state.IsListed(target);
}

EnemyActor* TargetSelector::ResolveAutomaticThreatOrder(TargetList* ordered) const {
  if (GetEnemiesInRange().empty()) return nullptr;
  // No index list can outgrow the enemies in range, so the largest crowd so far has made room for every order.
  for (std::vector<int>* indices : {&_threatPoolIndices, &_threatPriorityIndices, &_threatRemainderIndices}) {
    indices->reserve(_enemiesInRange.size());
  }

  // Stored ahead of the steps below, because the reference X and the depth comparison both read
  // it.
  _threatPlayerPosition = _state.Stage.Player->Position();
  // The reference X depends on the depth of the chosen group, and the sort measures from that X,
  // so these steps cannot trade places.
  ChoosePriorityTargets();
  _threatReferenceX = ResolveAutomaticTargetReferenceX(ShallowestDepthOf(_threatPriorityIndices));

  std::ranges::sort(_threatPriorityIndices, [this](int left, int right) { return PrecedesByPriority(left, right); });
  if (ordered) AppendInThreatOrder(*ordered);
  // The priority group has at least one member whenever an enemy is in range, so there is a front
  // element to read.
  return _enemiesInRange[_threatPriorityIndices.front()];
}

TargetList& TargetSelector::FillAutomaticTargetsByThreat(TargetList& ordered) const {
  // The ranking only appends, and returns early when nobody is in range; without this, old targets
  // would survive in the caller's list.
  ordered.clear();
  ResolveAutomaticThreatOrder(&ordered);
  return ordered;
}

TargetList TargetSelector::GetAutomaticTargetsByThreat() const {
  TargetList ordered;
  FillAutomaticTargetsByThreat(ordered);
  return ordered;
}

EnemyActor* TargetSelector::CurrentAutomaticTarget() const {
  EnemyActor* locked = LockedTarget();
  return locked ? locked : ResolveAutomaticThreatOrder();
}

EnemyActor* TargetSelector::FindAutomaticApproachCrosshairTarget() const {
  const Camera* camera = _state.Stage.MainCamera.Get();
  if (!camera) return nullptr;

  const double farthest = _state.PlayerDepth() + AutomaticCrosshairPreviewRange;
  const auto standsWithin = [](const Handle<EnemyActor>& enemy, double depth) {
    return enemy && enemy->CanBeTargeted() && PositionOf(*enemy).z <= depth;
  };

  // The front is set by the nearest targetable enemy even if it is off screen. The second pass
  // then looks only at that front row, so a visible enemy further back is not chosen in its place.
  double front = Infinity;
  for (const Handle<EnemyActor>& enemy : *_state.Enemies) {
    if (standsWithin(enemy, farthest)) front = std::min(front, PositionOf(*enemy).z);
  }

  // With the player at depth 100 the limit is 160: a front at 120 ends the row at 120.75, while a
  // front at 159.5 ends it at 160. With no candidate, front stays Infinity and the row ends at the
  // limit.
  const double frontRowEnd = std::min(front + AutomaticTargetSimilarDepthWindow, farthest);
  LeastTurn attacker;
  LeastTurn anyone;
  for (const Handle<EnemyActor>& enemy : *_state.Enemies) {
    if (!standsWithin(enemy, frontRowEnd) || !IsOnScreen(*camera, enemy->AimPoint())) continue;

    const double turn = AttackCameraTurnBetween(_combat.attackCameraYaw, enemy->AimPoint());
    if (enemy->IsCloseAttackThreat() && turn < AutomaticAttackerPriorityAngle) attacker.Offer(*enemy, turn);
    anyone.Offer(*enemy, turn);
  }
  // An attacker 12 degrees away wins over another enemy 2 degrees away.
  return attacker.enemy ? attacker.enemy : anyone.enemy;
}

std::optional<CurrentAim> TargetSelector::TryGetCurrentAimPoint() const {
  if (!_state.Stage.MainCamera || !_state.Round.IsRunning()) return std::nullopt;
  // Manual aim comes before any automatic choice and carries its own id in place of an enemy's.
  if (const auto focus = _manualAim.TryGetManualCameraFocus()) return CurrentAim{CurrentAim::ManualTargetId, *focus};

  const EnemyActor* target =
      _state.Round.WaveEngaged ? CurrentAutomaticTarget() : FindAutomaticApproachCrosshairTarget();
  if (!target) return std::nullopt;
  return CurrentAim{target->Id(), target->AimPoint()};
}

// A lock that no longer holds is reported as null but stays in the combat state, which is only
// read here.
EnemyActor* TargetSelector::LockedTarget() const {
  EnemyActor* target = _combat.lock.committedTarget.Get();
  return IsAutomaticTargetLockValid(target) ? target : nullptr;
}

double TargetSelector::AttackCameraTurnBetween(double referenceYaw, const Vec3& aimPoint) const {
  const auto yaw = TryCalculateAttackCameraYaw(_state.Stage.Player->Position(), aimPoint);
  // When no yaw can be calculated the turn counts as 0, so such an enemy passes every angle limit.
  return yaw ? std::abs(DeltaAngle(referenceYaw, *yaw)) : 0;
}

// The X from which the priority group's sideways offsets are measured: the locked enemy's, else
// the point where the player's forward line reaches the target depth. From x 2, z 10 with forward
// (0.6, 0, 0.8) and depth 18, the distance is 10 and the result 8.
double TargetSelector::ResolveAutomaticTargetReferenceX(double targetDepth) const {
  constexpr double LeastForwardSlope = 0.0001;
  if (const EnemyActor* locked = LockedTarget()) return PositionOf(*locked).x;

  const Vec3 forward = _state.Stage.Player->Forward();
  // Facing almost sideways would make the division below blow up, so the player's own X is used.
  if (std::abs(forward.z) <= LeastForwardSlope) return _threatPlayerPosition.x;
  const double distance = (targetDepth - _threatPlayerPosition.z) / forward.z;
  // A depth behind the facing direction gives a negative distance, which is held at 0.
  return _threatPlayerPosition.x + forward.x * std::max(0.0, distance);
}

double TargetSelector::ShallowestDepthOf(const std::vector<int>& indices) const {
  double shallowest = Infinity;
  for (const int index : indices) shallowest = std::min(shallowest, _enemiesInRangePositions[index].z);
  return shallowest;
}

// A locked enemy in range stands alone. Otherwise the group is every close attacker within 15
// degrees, and failing that, the front row of the enemies within 9 degrees.
void TargetSelector::ChoosePriorityTargets() const {
  _threatPriorityIndices.clear();
  _threatPoolIndices.clear();

  const auto locked = std::ranges::find(_enemiesInRange, _combat.lock.committedTarget.Get());
  if (locked != _enemiesInRange.end()) {
    _threatPriorityIndices.push_back(static_cast<int>(locked - _enemiesInRange.begin()));
    return;
  }

  // Without a lock, turns are measured from where the camera looks now.
  for (int index = 0; index < std::ssize(_enemiesInRange); ++index) {
    const EnemyActor& enemy = *_enemiesInRange[index];
    const double turn = AttackCameraTurnBetween(_combat.attackCameraYaw, enemy.AimPoint());
    if (turn < AutomaticTargetViewHoldAngle) _threatPoolIndices.push_back(index);
    if (turn < AutomaticAttackerPriorityAngle && enemy.IsCloseAttackThreat()) _threatPriorityIndices.push_back(index);
  }
  if (!_threatPriorityIndices.empty()) return;

  // With nobody in view, everyone in range enters the pool, so a front row can still be found.
  if (_threatPoolIndices.empty()) {
    _threatPoolIndices.resize(_enemiesInRange.size());
    std::iota(_threatPoolIndices.begin(), _threatPoolIndices.end(), 0);
  }
  // Pool depths of 12, 12.5 and 13 end the row at 12.75, which keeps the first two.
  const double frontRowEnd = ShallowestDepthOf(_threatPoolIndices) + AutomaticTargetSimilarDepthWindow;
  for (const int index : _threatPoolIndices) {
    if (_enemiesInRangePositions[index].z <= frontRowEnd) _threatPriorityIndices.push_back(index);
  }
}

void TargetSelector::AppendInThreatOrder(TargetList& ordered) const {
  // Resets every flag as well as resizing, so marks from the previous ranking do not carry over.
  _threatIsPriority.assign(_enemiesInRange.size(), false);
  for (const int index : _threatPriorityIndices) _threatIsPriority[index] = true;

  _threatRemainderIndices.clear();
  for (int index = 0; index < std::ssize(_enemiesInRange); ++index) {
    if (!_threatIsPriority[index]) _threatRemainderIndices.push_back(index);
  }
  std::ranges::sort(_threatRemainderIndices, [this](int left, int right) { return PrecedesByDepth(left, right); });

  for (const int index : _threatPriorityIndices) ordered.emplace_back(_enemiesInRange[index]);
  for (const int index : _threatRemainderIndices) ordered.emplace_back(_enemiesInRange[index]);
}

// Offsets are compared exactly because the sort needs a consistent ordering; a tolerance could
// make a equal b and b equal c, yet a differ from c.
bool TargetSelector::PrecedesByPriority(int left, int right) const {
  const auto offCenter = [this](int index) { return std::abs(_enemiesInRangePositions[index].x - _threatReferenceX); };
  return offCenter(left) != offCenter(right) ? offCenter(left) < offCenter(right) : PrecedesByDepth(left, right);
}

// The id comes last to settle enemies with equal depth and distance, since the sort does not keep
// the order of equals.
bool TargetSelector::PrecedesByDepth(int left, int right) const {
  const auto rank = [this](int index) {
    const Vec3& position = _enemiesInRangePositions[index];
    return std::tuple(position.z, LengthSquared(position - _threatPlayerPosition), _enemiesInRange[index]->Id());
  };
  return rank(left) < rank(right);
}

}  // namespace cindervale::session
