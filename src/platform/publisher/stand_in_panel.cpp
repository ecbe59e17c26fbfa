/*
 * Runs the modal panels that take the place of a phone's own sheets. Open creates a panel from a
 * template, translates its labels and stores the answer callback; a button, the back key or the
 * end of the countdown then leads to Close, which destroys the node and passes the answer on.
 * Derived panels call the base class first in Describe and OnWake. The ad panel also stops game
 * time from its waking to its destruction.
 */
#include "platform/publisher/stand_in_panel.h"

#include <cmath>

#include "engine/canvas/button.h"
#include "engine/canvas/event_router.h"
#include "engine/canvas/image.h"
#include "engine/canvas/text_label.h"
#include "engine/core/errors.h"
#include "engine/core/format.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/render/sprite.h"
#include "engine/scene/fields.h"
#include "engine/scene/template.h"

namespace cindervale::platform {

Node& StandInPanel::Instantiate(std::string_view resourcePath, const Translator& translate) {
  const auto panel = Resources::Find<Template>(resourcePath);
  if (!panel) throw InvalidOperationError(Format("The panel {0} is missing.", resourcePath));

  Node& root = panel->Instantiate(nullptr);
  // Each label's authored text is the key for its translation. The countdown's format is
  // translated here too, before Play starts to read it.
  for (TextLabel* label : root.GetAllInChildren<TextLabel>()) label->SetText(translate(label->Text()));
  return root;
}

void StandInPanel::Describe(Fields& fields) { fields("closeButton", _closeButton); }

void StandInPanel::OnWake() {
  _closeButton->Clicked.Subscribe([this] { Close(false); });
  // Or the enter key would press the button that led here a second time.
  if (EventRouter* router = EventRouter::Current()) router->Select(nullptr);
}

void StandInPanel::OnUpdate() {
  if (Input::TakePress(Key::Back)) Close(false);
}

void StandInPanel::Close(bool answer) {
  GetNode().Destroy();
  // The callback is taken out before it is called, so a second Close, say from the back key,
  // answers nobody.
  if (const Answer pending = std::exchange(_answer, nullptr)) pending(answer);
}

void TestAdPanel::Describe(Fields& fields) {
  StandInPanel::Describe(fields);
  fields("progressBar", _progressBar)("countdown", _countdown);
}

void TestAdPanel::OnWake() {
  StandInPanel::OnWake();
  // Remembered rather than assumed to be 1: a game already halted at 0 returns to 0.
  _timeScaleBefore = Time::Scale();
  Time::SetScale(0);
}

// Restoring the scale here covers every way the panel can go, even one without an answer.
void TestAdPanel::OnDestroy() { Time::SetScale(_timeScaleBefore); }

Routine TestAdPanel::CountDown() {
  // Read once, before the first SetText overwrites the hole for the number.
  const std::string format = _countdown->Text();
  // Game time stands at scale 0, so only the unscaled clock moves.
  const double start = Time::UnscaledNow();
  for (double elapsed = 0; elapsed < AdSeconds; elapsed = Time::UnscaledNow() - start) {
    _progressBar->SetAnchors({0, 0}, {elapsed / AdSeconds, 1});
    // After 1.2 of 3 seconds the bar reaches 0.4 of its width and the text shows ceil(1.8) = 2. It
    // starts at 3 and never shows 0.
    _countdown->SetText(Format(format, std::ceil(AdSeconds - elapsed)));
    co_await NextFrame{};
  }
  Close(true);
}

void TestPurchasePanel::Describe(Fields& fields) {
  StandInPanel::Describe(fields);
  fields("buyButton", _buyButton)("picture", _picture)("name", _name)("price", _price);
}

void TestPurchasePanel::OnWake() {
  StandInPanel::OnWake();
  _buyButton->Clicked.Subscribe([this] { Close(true); });
}

void TestPurchasePanel::ShowProduct(std::string_view name, std::string_view price, std::string_view picturePath) {
  _name->SetText(name);
  _price->SetText(price);
  _picture->SetSprite(Resources::Load<Sprite>(picturePath));
}

}  // namespace cindervale::platform
