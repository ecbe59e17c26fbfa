#pragma once

// Where the built HUD keeps its feature buttons, in reference pixels from the HUD's top: two columns at each edge,
// under the purses and above the front rank, so that the paws, the crowd and the middle of the road stay clear at 9:16
// and taller. The outer columns hold the side buttons, the inner ones the small badges and switches.
namespace cindervale::ui::side_columns {

inline constexpr double Top = 232;
inline constexpr double ButtonWidth = 128;
inline constexpr double ButtonHeight = 104;
inline constexpr double Pitch = 112;
/// The gap between a side button and its screen edge, and between the columns.
inline constexpr double Margin = 8;
/// The inner columns start this far from the screen's edges.
inline constexpr double InnerInset = Margin + ButtonWidth + Margin;

}  // namespace cindervale::ui::side_columns
