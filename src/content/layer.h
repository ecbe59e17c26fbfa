#pragma once

#include "engine/layer.h"

/// Tables, formulas, numbers, texts and the saved record.
namespace cindervale::content {
using namespace engine;
}  // namespace cindervale::content
