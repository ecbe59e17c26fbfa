#pragma once

namespace cindervale::session {

/// Lets scene files name the session's components.
void RegisterSessionComponents();

}  // namespace cindervale::session
