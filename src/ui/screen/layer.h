#pragma once

#include "session/layer.h"
#include "widgets/layer.h"

/// The shell and its popups show the session and send it commands.
namespace cindervale::ui {
using namespace session;
}  // namespace cindervale::ui
