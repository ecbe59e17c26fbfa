#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "content/shared/player_progress.h"

namespace cindervale::content {

/// The text of the save file: every member, in order, indented.
std::string WriteProgressJson(const PlayerProgress& progress);

/// The record, not yet normalised; none for a JSON null. A member that is missing or null keeps the value of a new
/// record, and an unknown one is ignored. Throws `FormatError` for bad JSON or a value of the wrong type.
std::optional<PlayerProgress> ReadProgressJson(std::string_view text);

}  // namespace cindervale::content
