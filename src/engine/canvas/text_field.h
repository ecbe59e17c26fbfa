#pragma once

#include <span>
#include <string>
#include <string_view>

#include "engine/canvas/control.h"
#include "engine/core/event.h"

namespace cindervale::engine {

class Image;
class TextLabel;

/// `Integer` takes digits and a leading minus.
enum class FieldContent : int { Any, Integer };
std::span<const std::string_view> EnumNames(FieldContent);

/// One line of typing, with a caret and the input method's unfinished syllable. It sets its label to plain, unwrapped,
/// left-aligned text, and slides it inside the viewport, which it clips, to keep the caret in view.
class TextField final : public Control, public ClickHandler {
 public:
  /// Raised by the enter key, with the text.
  Event<const std::string&> Submitted;

  /// The placeholder, which may be null, shows while there is no text.
  void Configure(CanvasRect* viewport, TextLabel* label, Graphic* placeholder);
  TextLabel* Label() const { return _label.Get(); }
  Graphic* Placeholder() const { return _placeholder.Get(); }

  /// With the syllable being composed, as the player sees it.
  std::string Text() const;
  /// Filtered and cut as if it were typed.
  void SetText(std::string_view text);
  /// In UTF-16 units; 0 is no limit.
  void SetCharacterLimit(int limit) { _characterLimit = limit; }
  void SetContent(FieldContent content) { _content = content; }

  /// Selects the field and starts the typing. What it holds is highlighted, and the first edit replaces it.
  void Activate();
  void Deactivate();
  bool IsTyping() const { return _typing; }

  void OnPointerClick(const PointerEvent& event) override;
  void OnDeselect() override;
  void OnSubmit() override;
  void OnCancel() override { Deactivate(); }

  void Describe(Fields& fields) override;

 private:
  void OnEnable() override;
  void OnDisable() override;
  void OnUpdate() override;

  void Insert(std::string_view typed);
  /// What of `typed` may go in at the caret.
  std::u32string Admit(std::string_view typed) const;
  void ReadInput();
  void ReadEditingKeys();
  void Show();
  void SlideToCaret();
  void ShowCaret();
  double CaretX(std::size_t index) const;

  Handle<CanvasRect> _viewport;
  Handle<TextLabel> _label;
  Handle<Graphic> _placeholder;
  int _characterLimit = 0;
  FieldContent _content = FieldContent::Any;

  std::u32string _text;
  std::u32string _composition;
  std::size_t _caret = 0;
  bool _typing = false;
  bool _highlighted = false;
  double _lastEditTime = 0;
  /// How far the label is slid to the left.
  double _slide = 0;
  Handle<Image> _caretImage;
};

}  // namespace cindervale::engine
