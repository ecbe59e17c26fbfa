#pragma once

#include "content/shared/player_progress.h"
#include "session/layer.h"

// The early tutorial's last steps, which the weapon commands complete: after the first challenge the player draws a
// weapon, and puts it (or what it was merged into) in the right hand.
namespace cindervale::session {

bool TutorialAwaitsDraw(const PlayerProgress& progress);
void TutorialNoteDraw(PlayerProgress& progress, int instanceId);
void TutorialNoteMerge(PlayerProgress& progress, int sourceId, int targetId);
void TutorialNoteEquip(PlayerProgress& progress, int instanceId, int slot);

}  // namespace cindervale::session
