#pragma once

#include <utility>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "ui/screen/layer.h"

namespace cindervale::content {
struct PlayerProgress;
}
namespace cindervale::session {
class CindervaleGame;
}

namespace cindervale::ui {

class IScreen;
class WidgetFactory;

/// A part of the screen, made at wake and owned by the screen for as long as that lives. A widget's callback may
/// capture `this`; a continuation that can outlive the screen keeps a `ScreenHandle` instead.
class ScreenFeature : public Object {
 public:
  /// The constructor must not reach into the screen: nothing is bound yet.
  explicit ScreenFeature(IScreen& ui) : _ui(ui) {}
  virtual ~ScreenFeature() = default;

  /// Once, after the canvas is bound or built, if there is a session: the place for `Listen`.
  virtual void Subscribe(CindervaleGame& /*game*/) {}

 protected:
  IScreen& Ui() const { return _ui; }
  WidgetFactory& Widgets() const;
  /// These throw without a session. The shell calls no refresh or update then, but it does bind and build.
  CindervaleGame& Game() const;
  PlayerProgress& Progress() const;

  /// Subscribes for as long as this feature lives.
  template <class... Args, class Handler>
  void Listen(Event<Args...>& event, Handler&& handler) {
    _subscriptions.emplace_back(event.Subscribe(std::forward<Handler>(handler)));
  }

 private:
  IScreen& _ui;
  std::vector<ScopedSubscription> _subscriptions;
};

}  // namespace cindervale::ui
