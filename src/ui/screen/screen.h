#pragma once

#include <string_view>

#include "engine/core/color.h"
#include "engine/core/handle.h"
#include "engine/scene/component.h"
#include "ui/screen/popup_id.h"

namespace cindervale::engine {
class CanvasRect;
}
namespace cindervale::session {
class CindervaleGame;
}

namespace cindervale::ui {

class WidgetFactory;

/// What the parts of the screen ask of it: the popups, the toast, the session and the canvas. The shell's
/// `DocumentFidelityUI` is the one screen; a part gets it at construction and keeps it for as long as it lives.
class IScreen {
 public:
  // Popups

  virtual void ShowPopup(PopupId id) = 0;
  virtual void ClosePopup() = 0;
  virtual void CloseTopmostPopup() = 0;
  virtual PopupId ActivePopup() const = 0;
  /// Moves with every opening and closing, so a late completion can tell whether its popup is still the one open.
  virtual int PopupRevision() const = 0;
  virtual bool IsBlockingPopupOpen() const = 0;
  /// The colour chooses the sound only.
  virtual void ShowToast(std::string_view keyOrKorean, Color color) = 0;

  // Refreshing

  virtual void Refresh() = 0;
  virtual void RefreshActivePopup() = 0;
  virtual void RefreshLocalizations() = 0;
  virtual void RefreshEarlyTutorialGuides() = 0;

  // The session and the canvas

  /// Null without a session on the screen's node.
  virtual CindervaleGame* Session() const = 0;
  /// Whether there is a session and it has its record.
  virtual bool HasProgress() const = 0;
  virtual bool CheatsEnabled() const = 0;
  virtual void SuppressDeveloperUiIfDisabled() = 0;
  virtual bool UsesAuthoredHierarchy() const = 0;
  virtual Node* CanvasNode() const = 0;
  virtual CanvasRect* HudRoot() const = 0;
  virtual WidgetFactory& Widgets() const = 0;
  /// The component that the screen is: its routines run there.
  virtual Component& Host() = 0;

 protected:
  ~IScreen() = default;
};

/// A weak reference to the screen, for a completion that may come after the screen is gone.
class ScreenHandle {
 public:
  explicit ScreenHandle(IScreen& screen) : _host(screen.Host()), _screen(&screen) {}

  explicit operator bool() const { return _host.Get() != nullptr; }
  IScreen* operator->() const {
    if (!_host) ThrowEmptyHandle();
    return _screen;
  }

 private:
  Handle<Component> _host;
  IScreen* _screen;
};

}  // namespace cindervale::ui
