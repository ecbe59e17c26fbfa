#include "widgets/text_fit.h"

#include <algorithm>

namespace cindervale::ui {
namespace {

/// Each try of a wrapped text is this much smaller than the one before.
constexpr double ShrinkStep = 0.94;
/// Room for rounding in what a layout reports.
constexpr double Tolerance = 0.01;

}  // namespace

void TextFit::Apply(TextLabel& label, std::string_view widest) {
  if (_appliedSize < 0 || label.FontSize() != _appliedSize || label.Wraps() != _appliedWrapping) {
    _fontSize = label.FontSize();
    _wrapping = label.Wraps();
    _fittedText.clear();
    _fittedStamp = 0;
  }
  // Asking for the box lays out every box above it, and this runs for every fitted label twice a frame.
  const Font* font = label.GetFont().get();
  const Vec2 margin = label.Margin().Total();
  const bool sameText = _appliedSize >= 0 && _fittedText == widest && _fittedFont == font;
  if (sameText && _fittedMargin == margin && _fittedStamp == label.GetNode().ChangeStamp()) return;

  const Vec2 room = label.GetRect().Size() - margin;
  if (!sameText || _fittedRoom != room) Fit(label, widest, room);
  _fittedText = widest;
  _fittedFont = font;
  _fittedRoom = room;
  _fittedMargin = margin;
  _appliedSize = label.FontSize();
  _appliedWrapping = label.Wraps();
  _fittedStamp = label.GetNode().ChangeStamp();
}

void TextFit::Fit(TextLabel& label, std::string_view widest, const Vec2& room) const {
  label.SetFontSize(_fontSize);
  label.SetWrap(_wrapping);
  const Vec2 wanted = label.PreferredSize(widest);
  if (room.x <= 0 || room.y <= 0 || (wanted.x <= room.x && wanted.y <= room.y)) return;
  if (_lines == Lines::AsWrapped && _wrapping) {
    for (double size = _fontSize; size > _minimumSize && !FitsAsWrapped(label, room); size *= ShrinkStep) {
      label.SetFontSize(std::max(_minimumSize, size * ShrinkStep));
    }
  } else {
    const double shrink = std::min({1.0, room.x / std::max(1.0, wanted.x), room.y / std::max(1.0, wanted.y)});
    label.SetWrap(false);
    label.SetFontSize(std::max(_minimumSize, _fontSize * shrink * _slack));
  }
}

bool TextFit::FitsAsWrapped(TextLabel& label, const Vec2& room) const {
  const TextLayout& layout = label.Layout();
  return !layout.truncated && layout.size.x <= room.x + Tolerance && layout.size.y <= room.y + Tolerance;
}

}  // namespace cindervale::ui
