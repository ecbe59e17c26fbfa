/*
 * Adds CindervaleGame to the engine's component types under that same name.
 */
#include "session/session_components.h"

#include "engine/scene/template.h"
#include "session/cindervale_game.h"

namespace cindervale::session {

void RegisterSessionComponents() { ComponentTypes::Add<CindervaleGame>("CindervaleGame"); }

}  // namespace cindervale::session
