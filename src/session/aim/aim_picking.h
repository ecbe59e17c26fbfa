#pragma once

#include "engine/core/math.h"
#include "session/aim/combat_state.h"

// From a point on the screen to a point in the battle. The session must have its camera.
namespace cindervale::session {

class StageBinding;
struct SessionState;

/// The enemy in range whose body is under the screen point or a fingertip away from it; null without one.
EnemyActor* FindManualAimEnemy(const SessionState& state, const Vec2& screenPoint);

/// The point under the finger: on `enemy` if there is one, else on the ground or in the sky. A point out of the guns'
/// reach is pulled back along the line of sight.
Vec3 ResolveManualWorldPoint(const SessionState& state, const StageBinding& stage, const EnemyActor* enemy,
                             const Vec2& screenPoint);

}  // namespace cindervale::session
