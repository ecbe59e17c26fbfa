#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "platform/layer.h"

namespace cindervale::engine {
class Button;
class CanvasRect;
class Image;
class TextLabel;
}  // namespace cindervale::engine

namespace cindervale::platform {

/// Puts a key or a Korean text into the player's language.
using Translator = std::function<std::string(std::string_view)>;

/// The root of a template that covers the game as one of the phone's own sheets would, and keeps the taps and the back
/// key to itself. It gives one answer and is gone; the close button and the back key answer no.
class StandInPanel : public Component {
 public:
  using Answer = std::function<void(bool)>;

  /// Translates the template's texts. Throws when it is missing.
  template <class Panel>
  static Panel& Open(std::string_view resourcePath, const Translator& translate, Answer answer) {
    Panel& panel = *Handle<Panel>(Instantiate(resourcePath, translate).Get<Panel>());
    panel._answer = std::move(answer);
    return panel;
  }

  /// Before anything of the game's can see the back key.
  int UpdateOrder() const override { return -2000; }
  void Describe(Fields& fields) override;

 protected:
  void OnWake() override;
  void Close(bool answer);

 private:
  static Node& Instantiate(std::string_view resourcePath, const Translator& translate);
  void OnUpdate() override;

  Handle<Button> _closeButton;
  Answer _answer;
};

/// Stands in for a rewarded video, and answers yes if it is watched to its end. Game time stands still meanwhile, as it
/// does on a phone, where an ad pauses the game.
class TestAdPanel final : public StandInPanel {
 public:
  static constexpr double AdSeconds = 3;

  void Play() { StartRoutine(CountDown()); }
  void Describe(Fields& fields) override;

 private:
  void OnWake() override;
  void OnDestroy() override;
  Routine CountDown();

  Handle<CanvasRect> _progressBar;
  /// Authored as a format with a hole for the seconds left.
  Handle<TextLabel> _countdown;
  double _timeScaleBefore = 1;
};

/// Asks whether to make a purchase that costs nothing.
class TestPurchasePanel final : public StandInPanel {
 public:
  void ShowProduct(std::string_view name, std::string_view price, std::string_view picturePath);
  void Describe(Fields& fields) override;

 private:
  void OnWake() override;

  Handle<Button> _buyButton;
  Handle<Image> _picture;
  Handle<TextLabel> _name;
  Handle<TextLabel> _price;
};

}  // namespace cindervale::platform
