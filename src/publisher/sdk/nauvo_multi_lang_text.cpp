/*
 * Chooses an entry when the component starts and can step through the rest, with `ShowEntry` as
 * the single place that changes the index and the label together.
 */
#include "publisher/sdk/nauvo_multi_lang_text.h"

#include <algorithm>

#include "engine/canvas/text_label.h"
#include "engine/core/application.h"
#include "engine/scene/fields.h"

namespace cindervale::publisher {

void NauvoMultiLangText::TextPair::Describe(Fields& fields) { fields("language", language)("text", text); }

void NauvoMultiLangText::Describe(Fields& fields) { fields("texts", _texts); }

void NauvoMultiLangText::OnStart() {
  // If a language is listed twice, the first entry wins.
  auto entry = std::ranges::find(_texts, Application::Current().systemLanguage, &TextPair::language);
  if (entry == _texts.end()) entry = std::ranges::find(_texts, "en", &TextPair::language);
  ShowEntry(entry == _texts.end() ? 0 : entry - _texts.begin());
}

// Wraps around: of three entries, index 2 is followed by 0.
void NauvoMultiLangText::NextText() { ShowEntry(_index + 1 < _texts.size() ? _index + 1 : 0); }

void NauvoMultiLangText::ShowEntry(std::size_t index) {
  _index = index;
  // `at` throws on an empty list instead of reading past its end.
  Handle<TextLabel>(GetNode().Get<TextLabel>())->SetText(_texts.at(index).text);
}

}  // namespace cindervale::publisher
