#pragma once

#include <memory>
#include <vector>

#include "ui/screen/screen_feature.h"

namespace cindervale::ui {

/// One of every popup, and of the features that serve them.
std::vector<std::unique_ptr<ScreenFeature>> MakePopupFeatures(IScreen& ui);

/// Names the popups' own components for data files.
void RegisterPopupComponents();

}  // namespace cindervale::ui
