#pragma once

#include "ui/screen/layer.h"

namespace cindervale::ui {

/// Names every component that a canvas file may use: the small ones, the shell's and the popups'.
void RegisterScreenComponents();
/// Has the session put the screen on its node.
void InstallScreen();

}  // namespace cindervale::ui
