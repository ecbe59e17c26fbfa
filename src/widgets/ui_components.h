#pragma once

#include "widgets/layer.h"

namespace cindervale::ui {

/// Names this folder's components for data files.
void RegisterUiComponents();
void ResetUiComponentStatics();

}  // namespace cindervale::ui
