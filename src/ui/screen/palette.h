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

inline constexpr Color DesignerPanelTint = Color::White;
inline constexpr Color DesignerMutedText = Color::Hex(0xB8A7C2);
inline constexpr Color DesignerBlue = Color::Hex(0x72BCE3);

}  // namespace cindervale::ui
