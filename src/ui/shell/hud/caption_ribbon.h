#pragma once

#include "ui/screen/widget_factory.h"

namespace cindervale::ui {

/// Sets a HUD button's label on a ribbon of dark wood between those anchors, in cream as large as the upgrade cards'
/// titles, so that its name reads whatever the button's colour. Returns the label.
TextLabel& PlaceCaptionOnRibbon(WidgetFactory& widgets, Button& button, const Vec2& anchorMin, const Vec2& anchorMax);

}  // namespace cindervale::ui
