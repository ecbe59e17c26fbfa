#pragma once

#include "ui/components/layer.h"

namespace cindervale::ui {

/// Names this folder's components for data files, and resets its statics.
void RegisterUiComponents();
void ResetUiComponentStatics();

}  // namespace cindervale::ui
