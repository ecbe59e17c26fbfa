#pragma once

#include "ui/screen/authored_binder.h"
#include "ui/screen/popup_id.h"
#include "ui/screen/screen_feature.h"

namespace cindervale::ui {

/// One popup: how it is bound, built and refreshed. List it in "ui/popups/popup_list.cpp".
///
/// At wake it gets `Bind`, or `Build`, or neither when this form of the screen has no such popup; the hooks that are
/// called on every popup come even then. The root, its backdrop, the sounds and the back key are the `PopupManager`'s.
class Popup : public ScreenFeature {
 public:
  Popup(IScreen& ui, PopupId id) : ScreenFeature(ui), _id(id) {}

  PopupId GetId() const { return _id; }
  bool IsOpen() const;

  /// `content` is the authored "<Id>Content". Not called when that is missing.
  virtual void Bind(const AuthoredBinder& /*content*/) {}
  /// `content` is a new, hidden, transparent "<Id>Content" of the reference size.
  virtual void Build(Image& content) = 0;

  /// While open: on opening, and whenever the session's state changes, which is on every kill.
  virtual void Refresh() {}
  /// While open: four times a real second.
  virtual void LiveRefresh() {}
  /// While open: every frame.
  virtual void Update() {}
  /// Open or not: on every state change, before `Refresh`.
  virtual void RefreshAlways() {}

  /// On every popup, before any one is shown.
  virtual void BeforeAnyShow() {}
  /// Before this popup appears, and after it has but before its first `Refresh`.
  virtual void BeforeShow() {}
  virtual void OnShown() {}
  /// While open: the back key or a backdrop tap. True if an overlay went and the popup stays.
  virtual bool CloseTopOverlay() { return false; }
  /// On every popup, whenever one is closed. Not when one popup replaces another.
  virtual void CloseOverlays() {}

 protected:
  /// `ClosePopup`, as an action for a button.
  ClickAction CloseAction() const;
  /// For `Build`: recolour the dimming behind the content.
  void SetPopupBackdropColor(Image& content, Color color) const;
  void ApplyDesignerPopupBackdrop(Image& content) const;

 private:
  PopupId _id;
};

}  // namespace cindervale::ui
