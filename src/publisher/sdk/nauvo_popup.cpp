/*
 * Creates popups from resource templates, grows them in along a curve and lets a caller wait for
 * the OK button. The task completes on the press, and the coroutine form checks that task once a
 * frame.
 */
#include "publisher/sdk/nauvo_popup.h"

#include <algorithm>

#include "engine/canvas/button.h"
#include "engine/core/errors.h"
#include "engine/core/format.h"
#include "engine/core/time.h"
#include "engine/scene/fields.h"
#include "engine/scene/template.h"

namespace cindervale::publisher {
namespace {

constexpr double PopInSeconds = 0.35;

}  // namespace

void NauvoPopup::Describe(Fields& fields) {
  fields("animationCurve", _animationCurve)("popUpRectTransform", _popUpRectTransform);
}

Node& NauvoPopup::Instantiate(std::string_view resourcePath) {
  const auto popup = Resources::Find<Template>(resourcePath);
  if (!popup) throw InvalidOperationError(Format("The popup {0} is missing.", resourcePath));
  return popup->Instantiate(nullptr);
}

void NauvoPopup::PopIn() {
  GetNode().SetActive(true);
  // `Grow` waits a frame before it first sets the scale, so without this the popup would show at
  // its old size for that frame.
  _popUpRectTransform->GetNode().SetLocalScale(0.0);
  StartRoutine(Grow());
}

Routine NauvoPopup::Grow() {
  for (double elapsed = 0; elapsed < PopInSeconds;) {
    co_await NextFrame{};
    // Capped so that the last step evaluates the curve at exactly 1: 0.34 s plus a frame of 0.02 s
    // becomes 0.35 s, and the loop ends.
    elapsed = std::min(elapsed + Time::Delta(), PopInSeconds);
    _popUpRectTransform->GetNode().SetLocalScale(_animationCurve.Evaluate(elapsed / PopInSeconds));
  }
}

Task<> NauvoSimplePopup::ShowFromResourceTask(std::string_view resourcePath) {
  const CompletionSource<> pressed;
  auto& popup = Create<NauvoSimplePopup>(resourcePath);
  // The handler holds its own copy of the source, because this function returns long before the
  // press. It is subscribed before the popup is shown.
  popup.OnClickOK.Subscribe([pressed] { pressed.Complete(); });
  popup.Show();
  return pressed.GetTask();
}

// Takes the path by value, since a coroutine can outlive the text a view would point to.
Routine NauvoSimplePopup::ShowFromResourceCoroutine(std::string resourcePath) {
  const Task<> pressed = ShowFromResourceTask(resourcePath);
  while (!pressed.IsDone()) co_await NextFrame{};
}

void NauvoSimplePopup::Show() {
  _onOkClicked = _okButton->Clicked.Subscribe([this] {
    // Raised before the node is destroyed, as the event belongs to the popup on it.
    OnClickOK.Raise();
    GetNode().Destroy();
  });
  PopIn();
}

void NauvoSimplePopup::Describe(Fields& fields) {
  NauvoPopup::Describe(fields);
  fields("okButton", _okButton);
}

}  // namespace cindervale::publisher
