#pragma once

namespace cindervale::session {

/// The factor that a bonus of so many percent comes to, in the floats that the balance is reckoned in.
constexpr float PlusPercent(auto percent) { return 1 + static_cast<float>(percent) / 100; }

}  // namespace cindervale::session
