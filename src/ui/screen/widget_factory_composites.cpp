/*
 * Assembles larger widgets from the factory's basic ones: a row of three stat pills, and a check
 * mark made of rotated rectangles. Both go through the preserving helpers, so authored nodes keep
 * their look.
 */
#include "engine/core/format.h"
#include "ui/screen/widget_factory.h"

namespace cindervale::ui {
namespace {

constexpr Color StatPillColor = Color::Hex(0x6C5135);

struct CheckStroke {
  std::string_view name;
  Vec2 position;
  Vec2 size;
  double degrees;
  Color color;
};

// Each ink stroke shares centre and angle with a green one and is 8 larger both ways, 38 by 19
// against 30 by 11, so it reaches 4 beyond it on every side.
constexpr CheckStroke CheckStrokes[] = {
    {"CheckBackShort", {16, 22}, {38, 19}, -45, Ink},
    {"CheckBackLong", {37, 30}, {60, 19}, 45, Ink},
    {"CheckShort", {16, 22}, {30, 11}, -45, Green},
    {"CheckLong", {37, 30}, {52, 11}, 45, Green},
};

}  // namespace

std::array<Handle<TextLabel>, 3> WidgetFactory::BuildReferenceStats(NodeRef parent,
                                                                    const std::array<std::string, 3>& labels,
                                                                    const std::array<std::string, 3>& iconPaths) {
  std::array<Handle<TextLabel>, 3> values;
  for (int i = 0; i < std::ssize(values); ++i) {
    // The columns start at 62, 392 and 722; at a width of 280 that leaves gaps of 50.
    const double x = 62 + 330 * i;
    PlaceFromTop(CreateText(Format("StatLabel_{0}", i), parent, labels[i], 26, Ink), {x, 19, 280, 34});

    Image& pill = PlaceFromTop(CreateSkinImage(Format("StatPill_{0}", i), parent, "PillCream"), {x, 54, 280, 66});
    SetInitialColor(pill, StatPillColor);
    // The anchors go past the pill's edges: at a height of 66 the icon's box sticks out by about 8
    // above and below. The value's box begins at 0.27, where the icon's ends.
    AddIcon(pill, iconPaths[i], {0.02, -0.12}, {0.27, 1.12});
    values[i] = Pin(CreateText("Value", pill, "", 29, Cream, TextAlign::Right), {0.27, 0}, {0.92, 1});
    AddTextOutline(values[i], Ink, 3);
  }
  return values;
}

Node& WidgetFactory::AddProceduralCheckMark(NodeRef parent) {
  Image& badge = Pin(CreateImage("SelectedBadge", parent, Color::Clear), {0.67, 0.7}, {0.98, 0.99});
  for (const CheckStroke& stroke : CheckStrokes) {
    AddCheckStroke(badge, stroke.name, stroke.position, stroke.size, stroke.degrees, stroke.color);
  }
  return badge.GetNode();
}

void WidgetFactory::AddCheckStroke(NodeRef parent, std::string_view name, const Vec2& position, const Vec2& size,
                                   double degrees, Color color) {
  Image& stroke = Dress(CreateImage(name, parent, color), LoadSprite(SolidPath), ImageMode::Simple);
  // The position is the stroke's centre, measured from the badge's bottom left corner, and the
  // centred pivot keeps it there when the stroke is turned.
  Place(stroke, {0, 0}, {0.5, 0.5}, position, size);
  // The rotation is set on the node directly, so it needs its own check to spare authored strokes.
  if (!ShouldPreserveAuthoredValue(stroke)) stroke.GetNode().SetLocalRotation(Euler(0, 0, degrees));
}

}  // namespace cindervale::ui
