#pragma once

#include "content/shared/player_progress.h"
#include "session/layer.h"

// The day's hunting bounty as the record keeps it. Claiming it is the calendar's.
namespace cindervale::session {

void PostNewBounty(PlayerProgress& progress);
/// Counts a kill toward the bounty. Nothing without the post-launch features.
void RecordFullFeatureKill(PlayerProgress& progress);

}  // namespace cindervale::session
