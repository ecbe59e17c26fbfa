#pragma once

#include <algorithm>
#include <string>

#include "engine/canvas/canvas_rect.h"
#include "engine/canvas/image.h"
#include "engine/canvas/text_label.h"
#include "world/art/art_references.h"

namespace cindervale::engine {
class Camera;
}

// The pieces that the battle's canvases are built from. None of them takes pointer hits.
namespace cindervale::world {

/// World units to a unit of a world canvas.
inline constexpr double WorldCanvasScale = 0.01;

/// A new last child that covers its parent.
Node& CreateLayer(std::string name, Node& parent);
Image& CreateImage(std::string name, Node& parent, Color color);
/// One line, left-aligned, in the floating numbers' style.
TextLabel& CreateText(std::string name, Node& parent, std::string_view value, double size, Color color);
/// The art catalogue's number font and material if it has both; otherwise the default font.
void ApplyFloatingNumberStyle(TextLabel& text);
SpriteRef SolidSprite();
/// Makes `bed` a health bar: solid, with a cream outline of `outline` units, and inset by `inset` units a fill of
/// `fill` whose amount is the share of health left. Returns the fill.
Image& DressHealthBar(Image& bed, double outline, Color fill, double inset);

/// The plane that faces a camera; the world's x and y without one.
struct ViewPlane {
  Quat rotation = NoRotation;

  static ViewPlane Facing(const Camera* camera);

  /// That far to the right and up, as the player sees it.
  Vec3 Offset(double right, double up) const { return rotation * Vec3(right, up, 0); }
  void Place(Node& node, const Vec3& position, double rollDegrees, const Vec3& scale) const;
};

/// The share of the screen's width at each side that the floating numbers keep out of: the side buttons and their
/// badges stand there, over the fight, and a number behind them or past the edge cannot be read.
inline constexpr double SideClearance = 0.2;

/// Where something `halfWidth` either side of `x` must be centred to lie between the side clearances, or the middle
/// when it is wider than the room between them; both as shares of the screen's width, from its left edge.
inline double KeepBetweenSideClearances(double x, double halfWidth) {
  const double half = std::min(halfWidth, 0.5 - SideClearance);
  return std::clamp(x, SideClearance + half, 1 - SideClearance - half);
}

/// An even scatter over 0 to 1 without random draws, so that the same sequence always looks the same.
inline double Scatter(double value) { return value - std::floor(value); }

}  // namespace cindervale::world
