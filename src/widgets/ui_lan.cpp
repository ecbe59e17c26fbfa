/*
 * Looks up a text for the label on its node and keeps it current. The key, or without one a source
 * taken from a caller, the node's name or the label, goes through the lookup; the result is
 * remembered, written and, if asked for, fitted. A language change renders again, and before a
 * canvas render a label without a key is checked for text that others wrote, which becomes the new
 * source.
 */
#include "widgets/ui_lan.h"

#include "content/lan.h"
#include "engine/canvas/canvases.h"
#include "engine/scene/fields.h"

namespace cindervale::ui {
namespace {

/// Leaves a hair of room, so that rounding never pushes a fitted text over its box.
constexpr double FitSlack = 0.98;

}  // namespace

void UiLan::SetKey(std::string_view key) {
  _key = key;
  _source = key;
  Refresh();
}

void UiLan::Write(std::string_view keyOrKorean) {
  TextLabel* label = Label();
  if (!label) return;
  // With a key, the written text lasts only until the next refresh renders the key again.
  if (!_key.empty() || !IsEnabled()) return label->SetText(keyOrKorean);

  _source = keyOrKorean;
  Render(*label);
}

void UiLan::Refresh() {
  TextLabel* label = Label();
  if (!label || !IsEnabled()) return;
  if (_key.empty() && WasOverwritten(*label)) _source = label->Text();
  Render(*label);
}

// This only sets the fit up, for the next render or canvas pass to apply. A fit already there is
// kept, whereas FitToRect replaces it.
void UiLan::FitToAuthoredRect() {
  const TextLabel* label = Label();
  if (!label || _fit || label->IsAutoSized()) return;
  _fit.emplace(FitSlack);
}

void UiLan::FitToRect(double minimumFontSize) {
  TextLabel* label = Label();
  if (!label || label->IsAutoSized()) return;
  _fit.emplace(FitSlack, TextFit::Lines::AsWrapped, minimumFontSize);
  ApplyFit(*label);
}

void UiLan::Describe(Fields& fields) { fields("key", _key); }

void UiLan::OnEnable() {
  ResolveSource();
  _languageChanged = Lan::LanguageChanged.Subscribe([this] { Refresh(); });
  _beforeRender = Canvases::BeforeRender().Subscribe([this] { WatchForWrites(); });
  Refresh();
}

void UiLan::OnDisable() {
  _languageChanged.Cancel();
  _beforeRender.Cancel();
}

TextLabel* UiLan::Label() {
  if (!_label) _label = GetNode().Get<TextLabel>();
  return _label.Get();
}

void UiLan::ResolveSource() {
  if (!_source.empty()) return;
  if (!_key.empty()) {
    _source = _key;
  } else if (Lan::HasKey(GetNode().Name())) {
    _source = GetNode().Name();
  } else if (const TextLabel* label = Label()) {
    _source = label->Text();
  }
}

bool UiLan::WasOverwritten(const TextLabel& label) const {
  // The comparison is with the text last rendered, not with the source, because a looked-up text
  // may differ from its source without anyone having written to the label.
  return _lastRendered ? label.Text() != _lastRendered->text : !label.Text().empty();
}

void UiLan::WatchForWrites() {
  TextLabel* label = Label();
  if (!label) return;
  if (_key.empty() && WasOverwritten(*label)) return Refresh();
  // The box may have moved or grown since the text was last fitted.
  ApplyFit(*label);
}

void UiLan::Render(TextLabel& label) {
  const std::string& lookup = _key.empty() ? _source : _key;
  const GameLanguage language = Lan::CurrentLanguage();
  if (!_lastRendered || _lastRendered->lookup != lookup || _lastRendered->language != language) {
    _lastRendered = Rendered{lookup, language, lookup.empty() ? std::string() : Lan::Get(lookup)};
  }
  label.SetText(_lastRendered->text);
  ApplyFit(label);
}

void UiLan::ApplyFit(TextLabel& label) {
  if (_fit && !(_key.empty() ? _source : _key).empty()) _fit->Apply(label);
}

}  // namespace cindervale::ui
