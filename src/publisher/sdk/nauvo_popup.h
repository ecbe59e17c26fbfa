#pragma once

#include <string>
#include <string_view>

#include "engine/core/curve.h"
#include "engine/core/event.h"
#include "engine/core/task.h"
#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "publisher/layer.h"

namespace cindervale::engine {
class Button;
class CanvasRect;
}  // namespace cindervale::engine

namespace cindervale::publisher {

/// What the SDK's popups share: each is the root of a template, and its panel pops in.
class NauvoPopup : public Component {
 public:
  void Describe(Fields& fields) override;

 protected:
  /// Throws when the template is missing or its root is not that popup.
  template <class Popup>
  static Popup& Create(std::string_view resourcePath) {
    return *Handle<Popup>(Instantiate(resourcePath).Get<Popup>());
  }
  void PopIn();

 private:
  static Node& Instantiate(std::string_view resourcePath);
  Routine Grow();

  Curve _animationCurve;
  Handle<CanvasRect> _popUpRectTransform;
};

/// A notice with one button.
class NauvoSimplePopup final : public NauvoPopup {
 public:
  Event<> OnClickOK;

  /// Both end when OK is pressed.
  static Task<> ShowFromResourceTask(std::string_view resourcePath);
  static Routine ShowFromResourceCoroutine(std::string resourcePath);
  void Show();

  void Describe(Fields& fields) override;

 private:
  Handle<Button> _okButton;
  ScopedSubscription _onOkClicked;
};

}  // namespace cindervale::publisher
