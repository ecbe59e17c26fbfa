#pragma once

#include "ui/screen/widget_factory.h"

namespace cindervale::ui {

/// The upgrade cards' titles' size, which no HUD caption is set below.
inline constexpr double CaptionSize = 26;

/// Sets a HUD button's label on a ribbon of dark wood between those anchors, in cream at `size` (at least as large as
/// the upgrade cards' titles), so that its name reads whatever the button's colour. Returns the label.
TextLabel& PlaceCaptionOnRibbon(WidgetFactory& widgets, Button& button, const Vec2& anchorMin, const Vec2& anchorMax,
                                double size = CaptionSize);

}  // namespace cindervale::ui
