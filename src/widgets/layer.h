#pragma once

#include "content/layer.h"

/// Small screen components that know nothing of the session, in the screen's namespace.
namespace cindervale::ui {
using namespace content;
}  // namespace cindervale::ui
