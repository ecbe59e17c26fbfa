#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/canvas/text_label.h"
#include "widgets/layer.h"

namespace cindervale::ui {

/// A box of labels in a popup's frame that grows with their lines, so that a text of any length shows whole: each label
/// as tall as its text needs at its width and size, the box with them, what lies under the box in the frame moved down,
/// and the frame grown about its middle. The frame stands in the middle of its parent: one that would come nearer than
/// `margin` to the parent's top or foot stays there, and the text of the labels that grow is set smaller until it fits.
/// Texts that fit their labels change nothing.
class GrowingBox {
 public:
  GrowingBox() = default;
  /// Takes the rectangles as they stand, for texts that fit their labels. The labels lie in `box` one under another,
  /// and `below` in `frame` under `box`; every one of them lies inside its parent, unscaled and unturned.
  GrowingBox(CanvasRect& frame, CanvasRect& box, std::vector<TextLabel*> labels, std::vector<CanvasRect*> below,
             double margin);

  /// Measures nothing while the texts and the frame's parent are as they were last time.
  void Fit();

 private:
  /// Distances down from the parent's top edge.
  struct Span {
    double top = 0;
    double bottom = 0;
  };
  struct Line {
    Handle<TextLabel> label;
    Span span;
    TextStyle style;
  };

  static Span SpanOf(const CanvasRect& rect);
  /// Whether the labels still hold the texts last fitted, in a parent that gives the same room.
  bool IsFittedTo(double room) const;
  static void PinUnderTop(CanvasRect& rect, Span span);
  /// How much taller than it was taken each label must be, with its text at `scales` times its own size.
  std::vector<double> Growth(const std::vector<double>& scales) const;
  void Place(const std::vector<double>& growth) const;

  Handle<CanvasRect> _frame;
  Vec2 _frameSize{};
  Vec2 _framePosition{};
  Handle<CanvasRect> _box;
  Span _boxSpan;
  std::vector<Line> _lines;
  std::vector<std::pair<Handle<CanvasRect>, Span>> _below;
  double _margin = 0;

  std::vector<std::string> _fittedTexts;
  double _fittedRoom = -1;
};

}  // namespace cindervale::ui
