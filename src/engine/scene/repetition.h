#pragma once

#include <memory>
#include <vector>

#include "engine/core/json.h"

namespace cindervale::engine {

/// Whether a node in a data file has "each" or "repeat" and so stands for several (docs/data-files.md).
bool IsRepeated(const JsonReader& node);

/// The nodes it stands for, with their variables filled in.
std::vector<std::shared_ptr<const Json>> ExpandRepetition(const JsonReader& node);

}  // namespace cindervale::engine
