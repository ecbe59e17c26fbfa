#pragma once

#include <string>

#include "engine/canvas/text_label.h"
#include "ui/components/layer.h"

namespace cindervale::ui {

/// Keeps a label's text inside its box: at the size it had when this was made or, if need be, smaller and unwrapped.
class TextFit {
 public:
  /// A text that has to shrink is given `slack` times the size that would just fit.
  explicit TextFit(const TextLabel& label, double slack = 1)
      : _fontSize(label.FontSize()), _wrapping(label.Wraps()), _slack(slack) {}

  /// Measures nothing while the text and the box are as they were last time.
  void Apply(TextLabel& label) { Apply(label, label.Text()); }
  /// Fits `widest` in place of the label's text, so that a text that grows while it is shown keeps one size.
  void Apply(TextLabel& label, std::string_view widest);

 private:
  double _fontSize;
  bool _wrapping;
  double _slack;
  std::string _fittedText;
  Vec2 _fittedRoom{0, 0};
};

}  // namespace cindervale::ui
