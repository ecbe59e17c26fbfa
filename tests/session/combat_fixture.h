#pragma once

#include <functional>
#include <optional>

#include "content/shared/player_progress.h"
#include "engine/render/camera.h"
#include "engine/scene/node.h"
#include "session/combat/combat.h"
#include "session/core/session_events.h"
#include "session/core/session_state.h"
#include "support/content_fixture.h"
#include "world/enemies/enemy_actor.h"

namespace cindervale::session {

/// Stands in for the session component and its screen: it runs the combat's share of each frame, and nothing else.
class FiringRange final : public Component, public IGameScreen {
 public:
  SessionEvents events;
  SessionState state{*this, events};
  Combat combat{state};
  bool popupOpen = false;

  bool BeginStageTransitionCover(std::function<void(bool)>) override { return false; }
  bool RevealAfterStageTransition(std::function<void()>) override { return false; }
  void AbortStageTransition(bool) override {}
  bool IsBlockingPopupOpen() const override { return popupOpen; }

 private:
  void OnUpdate() override;
};

/// How many times the heap was asked for memory on this thread while `work` ran.
int CountAllocations(const std::function<void()>& work);

/// A player at depth 0 with the shipped rig, in an engaged round on a flat, empty road. Nothing is equipped, and the
/// enemies stand where they are put.
class CombatTest : public test::ContentTest {
 protected:
  static constexpr double EnemyHealth = 10'000;

  CombatTest();

  EnemyActor& AddEnemy(double x, double depth);
  /// Brings an enemy that stands close enough to the point of lunging.
  static void Provoke(EnemyActor& enemy);
  static void Kill(EnemyActor& enemy) { enemy.TakeDamage(InfiniteNumber::FromDouble(EnemyHealth), false); }
  static double DamageTaken(const EnemyActor& enemy);

  const WeaponDefinition& Equip(int slot, WeaponKind kind, WeaponGrade grade = WeaponGrade::D);
  /// Runs until that many shots have been fired in all, and answers how long it took.
  double RunUntilShots(int count);
  Vec2 ScreenPointOf(const Vec3& point) const { return Vec2(state.Stage.MainCamera->WorldToScreen(point)); }
  /// In degrees, between an equipment slot's barrel and the line to the point.
  double AimError(int slot, const Vec3& point) const;

  FiringRange& range;
  SessionState& state;
  Combat& combat;
  int shots = 0;

 private:
  FiringRange& OpenRange();
};

}  // namespace cindervale::session
