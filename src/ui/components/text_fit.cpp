/*
 * Shrinks a label's font so that a given text fits the label's box less its margins, remembering
 * the last room and text.
 */
#include "ui/components/text_fit.h"

#include <algorithm>

namespace cindervale::ui {

void TextFit::Apply(TextLabel& label, std::string_view widest) {
  const Vec2 room = label.GetRect().Size() - label.Margin().Total();
  if (_fittedRoom == room && _fittedText == widest) return;
  _fittedRoom = room;
  _fittedText = widest;

  // Measuring starts from the original size, or a label once shrunk could never grow back.
  label.SetFontSize(_fontSize);
  label.SetWrap(_wrapping);
  if (room.x <= 0 || room.y <= 0) return;

  const Vec2 wanted = label.PreferredSize(widest);
  if (wanted.x <= room.x && wanted.y <= room.y) return;

  const double shrink = std::min({1.0, room.x / std::max(1.0, wanted.x), room.y / std::max(1.0, wanted.y)});
  label.SetWrap(false);
  label.SetFontSize(_fontSize * shrink * _slack);
}

}  // namespace cindervale::ui
