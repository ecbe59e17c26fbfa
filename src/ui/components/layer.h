#pragma once

#include "content/layer.h"

/// The screen: small components here, the shell and its popups above the session.
namespace cindervale::ui {
using namespace content;
}  // namespace cindervale::ui
