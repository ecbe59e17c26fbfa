#pragma once

namespace cindervale::session {

/// The load hook of the ports: no players, no requests, no listeners, no leaderboard backend.
void ResetPortStatics();

}  // namespace cindervale::session
