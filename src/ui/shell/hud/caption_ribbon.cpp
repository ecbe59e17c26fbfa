/*
 * Lays a ribbon image behind a button's existing label and pins both to the same anchors, with the
 * label slightly inset.
 */
#include "ui/shell/hud/caption_ribbon.h"

#include "ui/screen/widget_access.h"

namespace cindervale::ui {
namespace {

constexpr double SmallestCaptionSize = 18;

}  // namespace

TextLabel& PlaceCaptionOnRibbon(WidgetFactory& widgets, Button& button, const Vec2& anchorMin, const Vec2& anchorMax,
                                double size) {
  Image& ribbon = widgets.IgnoreHits(widgets.CreateSkinImage("CaptionRibbon", button, "PillFlat"));
  widgets.SetInitialColor(ribbon, CaptionRibbon.WithAlpha(1));
  widgets.Pin(ribbon, anchorMin, anchorMax);

  TextLabel& label = widgets.Pin(*FindLabel(button), anchorMin, anchorMax, {3, 1}, {-3, -1});
  // The ribbon is the button's newest child and would be drawn over the label if the label did not
  // move to the end.
  label.GetNode().MoveToLast();
  label.SetFontSize(size);
  widgets.ConstrainSingleLine(label, SmallestCaptionSize);
  widgets.AddTextOutline(label, Ink, 3);
  return label;
}

}  // namespace cindervale::ui
