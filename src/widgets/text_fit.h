#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/canvas/text_label.h"
#include "widgets/layer.h"

namespace cindervale::ui {

/// Keeps a label's text inside its box: at the size it was given or, if need be, smaller. The one way the screen fits
/// a text that a language, a number or a name makes longer than its box.
class TextFit {
 public:
  /// What a text that has to shrink does with its lines.
  enum class Lines : int {
    /// It is set on one line, at `slack` times the size that would just fit.
    OntoOne,
    /// A label that wraps goes on wrapping, and shrinks only as far as its lines need.
    AsWrapped,
  };

  /// Never smaller than `minimumSize`; a text that needs less is left to the label's overflow.
  explicit TextFit(double slack = 1, Lines lines = Lines::OntoOne, double minimumSize = 0)
      : _slack(slack), _lines(lines), _minimumSize(minimumSize) {}

  /// Measures nothing, and does not even ask for the box, while the text, the font, the font size and the box are as
  /// they were last time. The label's size and wrapping when this first fits it, or any that someone else gives it
  /// later, are the ones to fit from.
  void Apply(TextLabel& label) { Apply(label, label.Text()); }
  /// Fits `widest` in place of the label's text, so that a text that grows while it is shown keeps one size.
  void Apply(TextLabel& label, std::string_view widest);

 private:
  void Fit(TextLabel& label, std::string_view widest, const Vec2& room) const;
  bool FitsAsWrapped(TextLabel& label, const Vec2& room) const;

  double _fontSize = 0;
  bool _wrapping = false;
  double _slack;
  Lines _lines;
  double _minimumSize;
  std::string _fittedText;
  const Font* _fittedFont = nullptr;
  Vec2 _fittedRoom{0, 0};
  Vec2 _fittedMargin{0, 0};
  /// The label's node as this left it: a box that changes size changes its node, so an unchanged node has its box.
  std::uint64_t _fittedStamp = 0;
  /// What this last gave the label.
  double _appliedSize = -1;
  bool _appliedWrapping = false;
};

}  // namespace cindervale::ui
