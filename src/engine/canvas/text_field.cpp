/*
 * Edits one line of text, held as UTF-32 with a caret index, and shows it through a label, a
 * placeholder and a caret image. While typing is on, each update reads typed text, composition and
 * editing keys, then `Show` brings the visuals in line. An unfinished composition stays apart from
 * `_text`, and `Text` joins the two at the caret. Typed and composed text both pass through
 * `Admit`, and the caret must stay between 0 and the length of `_text`.
 */
#include "engine/canvas/text_field.h"

#include <algorithm>

#include "engine/canvas/clip_rect.h"
#include "engine/canvas/image.h"
#include "engine/canvas/text_label.h"
#include "engine/core/enum_names.h"
#include "engine/core/time.h"
#include "engine/core/unicode.h"
#include "engine/input/input.h"
#include "engine/scene/fields.h"

namespace cindervale::engine {
namespace {

constexpr double CaretWidth = 3;
constexpr double BlinkSeconds = 1.1;
constexpr float HighlightAlpha = 0.22f;

}  // namespace

std::span<const std::string_view> EnumNames(FieldContent) {
  static constexpr std::string_view Names[] = {"Any", "Integer"};
  static_assert(NamesMatchEnum<FieldContent>(Names));
  return Names;
}

void TextField::Configure(CanvasRect* viewport, TextLabel* label, Graphic* placeholder) {
  _viewport = viewport;
  _label = label;
  _placeholder = placeholder;
  Show();
}

std::string TextField::Text() const { return EncodeUtf8(std::u32string(_text).insert(_caret, _composition)); }

void TextField::SetText(std::string_view text) {
  _text.clear();
  _composition.clear();
  // `Insert` writes at the caret, which would lie out of range in the emptied text if it were not
  // reset first.
  _caret = 0;
  _highlighted = false;
  Insert(text);
  Show();
}

void TextField::Activate() {
  if (!IsActiveAndEnabled() || !IsInteractable()) return;
  Select();
  // Only the start of typing highlights the text; activating again leaves the caret where it is.
  if (!std::exchange(_typing, true)) {
    _caret = _text.size();
    _highlighted = !_text.empty();
  }
  _lastEditTime = Time::UnscaledNow();
  Input::StartTyping(GetRect().ScreenRect());
  Show();
}

void TextField::Deactivate() {
  // Makes a second call harmless, as when a submitted field is deselected later.
  if (!std::exchange(_typing, false)) return;
  // The input method drops its unfinished syllable when the typing stops, but the player has seen it and means it.
  Insert(EncodeUtf8(std::exchange(_composition, {})));
  Input::StopTyping();
  Show();
}

void TextField::OnPointerClick(const PointerEvent& event) {
  if (!_typing) return Activate();
  // A composition sits at the caret, so the caret must not move beneath it, and indexes into the
  // label match `_text` only without one.
  if (!_label || !_composition.empty()) return;
  const std::optional<Vec2> point = _label->GetRect().ScreenToLocal(event.position);
  if (!point) return;

  _highlighted = false;
  const auto distance = [&](std::size_t index) { return std::abs(CaretX(index) - point->x); };
  for (std::size_t i = 0; i <= _text.size(); ++i) {
    if (distance(i) < distance(_caret)) _caret = i;
  }
}

void TextField::OnDeselect() {
  Deactivate();
  Control::OnDeselect();
}

void TextField::OnSubmit() {
  if (!_typing) return Activate();
  // Takes in letters that came with the enter key, since `OnUpdate` reads nothing once typing has
  // stopped.
  ReadInput();
  Deactivate();
  Submitted.Raise(Text());
}

void TextField::Describe(Fields& fields) {
  Control::Describe(fields);
  fields("viewport", _viewport)("label", _label)("placeholder", _placeholder);
  fields("limit", _characterLimit)("content", _content);
}

void TextField::OnEnable() {
  Control::OnEnable();
  Show();
}

void TextField::OnDisable() {
  Deactivate();
  Control::OnDisable();
}

void TextField::OnUpdate() {
  if (!_typing) return;
  if (!IsInteractable()) return Deactivate();
  ReadInput();
  // The popup may still be moving into place.
  Input::StartTyping(GetRect().ScreenRect());
  Show();
}

void TextField::Insert(std::string_view typed) {
  const std::u32string admitted = Admit(typed);
  _text.insert(_caret, admitted);
  _caret += admitted.size();
}

std::u32string TextField::Admit(std::string_view typed) const {
  std::u32string admitted;
  for (const char32_t character : DecodeUtf8(typed)) {
    const bool isFirst = _caret == 0 && admitted.empty();
    // A minus is admitted only at the very start, and nothing goes ahead of one: in "-5" with the
    // caret at 0, a typed 1 is refused.
    const bool suitsInteger =
        !(isFirst && _text.starts_with(U'-')) && (IsAsciiDigit(character) || (isFirst && character == U'-'));
    if (_content == FieldContent::Integer ? suitsInteger : !IsControl(character)) admitted += character;
  }
  if (_characterLimit <= 0) return admitted;

  const auto limit = static_cast<std::size_t>(_characterLimit);
  // The limit counts UTF-16 units: at limit 10 with 8 used, 2 remain, enough for one character
  // outside the basic plane. The inner minimum stops the unsigned subtraction from wrapping when
  // the text is already over the limit.
  return DecodeUtf8(CutToUtf16Length(EncodeUtf8(admitted), limit - std::min(limit, Utf16Length(EncodeUtf8(_text)))));
}

void TextField::ReadInput() {
  const auto before = std::pair(_caret, _text.size() + _composition.size());
  const bool edits = !Input::TypedText().empty() || !Input::Composition().empty() ||
                     Input::WasPressed(Key::Backspace) || Input::WasPressed(Key::Delete);
  // The highlight covers the whole text, so the first edit replaces it. Backspace and Delete then
  // find an empty text and remove nothing more.
  if (_highlighted && edits) SetText({});

  // While a syllable is being composed, the editing keys are the input method's.
  const bool wasComposing = !_composition.empty();
  Insert(Input::TypedText());
  _composition = Admit(Input::Composition());
  // Both states count: a Backspace that clears the last composed letter leaves the composition
  // empty now, but must not also erase a finished character.
  if (!wasComposing && _composition.empty()) ReadEditingKeys();
  if (before != std::pair(_caret, _text.size() + _composition.size())) _lastEditTime = Time::UnscaledNow();
}

void TextField::ReadEditingKeys() {
  if (Input::WasPressed(Key::Backspace) && _caret > 0) _text.erase(--_caret, 1);
  // Erasing at the very end is allowed and removes nothing.
  if (Input::WasPressed(Key::Delete)) _text.erase(_caret, 1);

  // Worked out after the erasing, so that every target lies within the text. If several keys are
  // pressed, the last in this list wins.
  const std::pair<Key, std::size_t> moves[] = {{Key::Left, _caret - std::min<std::size_t>(_caret, 1)},
                                               {Key::Right, std::min(_caret + 1, _text.size())},
                                               {Key::Home, 0},
                                               {Key::End, _text.size()}};
  for (const auto& [key, caret] : moves) {
    if (!Input::WasPressed(key)) continue;
    _caret = caret;
    _highlighted = false;
  }
}

void TextField::Show() {
  if (_placeholder) _placeholder->SetEnabled(_text.empty() && _composition.empty());
  if (_viewport) _viewport->GetNode().GetOrAdd<ClipRect>();
  if (!_label) return;

  _label->SetRich(false);
  _label->SetWrap(false);
  _label->SetOverflow(TextOverflow::Overflow);
  _label->SetAlign(TextAlign::Left);
  // Set before the two calls below, which measure the label's layout.
  _label->SetText(Text());
  SlideToCaret();
  ShowCaret();
}

void TextField::SlideToCaret() {
  CanvasRect& label = _label->GetRect();
  const Rect box = label.LocalRect();
  const double x = CaretX(_caret + _composition.size());
  const double overhang = CaretX(_text.size() + _composition.size()) + CaretWidth - box.max.x;
  // The least move that keeps the caret in view: in a box from 0 to 200 with the caret at 250, the
  // range is 53 to 250, so a slide of 0 becomes 53. The overhang then limits it, so that no
  // needless gap opens after the text.
  const double inView = Clamp(_slide, x + CaretWidth - box.max.x, x - box.min.x);
  const double slide = _typing ? std::max(0.0, std::min(inView, overhang)) : 0;
  // Moves by the difference between old and new slide, which keeps the label's own position
  // intact.
  label.SetAnchoredPosition(label.AnchoredPosition() + Vec2(std::exchange(_slide, slide) - slide, 0));
}

void TextField::ShowCaret() {
  if (!_caretImage && !_typing) return;
  if (!_caretImage) {
    _caretImage = CanvasRect::Create("Caret", _label->GetNode()).GetNode().Add<Image>();
    _caretImage->SetHitTarget(false);
  }

  const double x = CaretX(_caret + _composition.size());
  // One image serves as caret and highlight; for the latter it stretches from the start of the
  // text.
  const double from = _highlighted ? CaretX(0) : x;
  const double left = _label->GetRect().LocalRect().min.x;
  _caretImage->GetRect().Place({0, 0.5}, {0, 0.5}, {from - left, 0}, {x + CaretWidth - from, _label->FontSize()});
  _caretImage->SetColor(_label->GetColor().WithAlpha(_highlighted ? HighlightAlpha : 1));
  // Lit for the first 0.55 of every 1.1 seconds, counted from the last edit, so the caret shows at
  // once after typing.
  const bool isLit = _highlighted || Repeat(Time::UnscaledNow() - _lastEditTime, BlinkSeconds) < BlinkSeconds / 2;
  _caretImage->SetEnabled(_typing && isLit);
}

double TextField::CaretX(std::size_t index) const {
  const std::vector<PlacedCharacter>& characters = _label->Layout().characters;
  const double left = _label->Margin().Shrink(_label->GetRect().LocalRect()).min.x;
  if (index == 0 || characters.empty()) return left;
  // Index n stands just after the nth character; an index beyond the layout falls back to its last
  // character.
  const PlacedCharacter& before = characters[std::min(index, characters.size()) - 1];
  return left + before.origin.x + before.advance;
}

}  // namespace cindervale::engine
