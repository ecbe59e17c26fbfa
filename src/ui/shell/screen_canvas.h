#pragma once

#include <string_view>

#include "ui/screen/widget_factory.h"

// The canvas and its HUD root, which both forms of the screen reach by the same names.
namespace cindervale::ui {

inline constexpr std::string_view HudRootPath = "SafeArea/ResponsiveLobbyLayout";

/// The canvas on or beneath `host` that has a "SafeArea" child, the one with the usual name first; null without one.
Node* FindAuthoredCanvasRoot(Node& host);

/// Makes, or completes, the canvas under `host`, and an event router if the scene has none.
Node& BuildCanvas(Node& host);
CanvasRect& BuildHudRoot(WidgetFactory& widgets, Node& canvas);

}  // namespace cindervale::ui
