#pragma once

#include "engine/core/color.h"
#include "ui/screen/layer.h"

namespace cindervale::ui {

inline constexpr Color Ink = Color::Hex(0x54331F);
inline constexpr Color Cream = Color::Hex(0xFFF6E7);
inline constexpr Color Muted = Color::Hex(0x8D6849);
inline constexpr Color Amber = Color::Hex(0xFFD34F);
inline constexpr Color Green = Color::Hex(0x72E466);
inline constexpr Color Purple = Color::Hex(0xC967D8);
inline constexpr Color Cyan = Color::Hex(0x72CDD7);
inline constexpr Color Coral = Color::Hex(0xEF777B);

/// The dark wood under the HUD's cream captions: the upgrade cards' titles and the lobby buttons' names.
inline constexpr Color CaptionRibbon{0.243f, 0.145f, 0.082f, 0.92f};

inline constexpr Color DesignerPanelTint = Color::White;
/// Light enough to be read on the designer's dark wood.
inline constexpr Color DesignerMutedText = Color::Hex(0xE6D2B8);
inline constexpr Color DesignerBlue = Color::Hex(0x72BCE3);

}  // namespace cindervale::ui
