#pragma once

#include "session/layer.h"

namespace cindervale::session {

struct Combat;
struct SessionState;

/// Binds the session to its scene: the main camera, the child "World", the sun, the scenery, the guns and the theme.
/// Throws `InvalidOperationError` for a scene that lacks any of them.
void SetupWorld(SessionState& state, Combat& combat);

}  // namespace cindervale::session
