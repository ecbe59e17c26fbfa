#pragma once

#include <map>
#include <memory>
#include <span>
#include <vector>

#include "ui/screen/popup.h"

namespace cindervale::ui {

/// Keeps the popups' roots and shows at most one of them. The screen asks it to open and close them.
class PopupManager final : public ScreenFeature {
 public:
  using ScreenFeature::ScreenFeature;

  /// Takes on the popups, which outlive it.
  void Adopt(std::span<Popup* const> popups);
  void BindAuthoredPopups(const AuthoredBinder& canvas);
  void BuildPopups(Node& canvas);
  void DropDeveloperPopups();

  // The screen refreshes what these change, and opens what they name.

  /// Replaces the open one. True if it opened, false for an id without a root.
  bool ShowPopup(PopupId id);
  /// The popup that follows the closed one, or `None`.
  PopupId ClosePopup();
  /// What the back key and a backdrop tap do first. True if that was all: none is open, or an overlay went.
  bool CloseTopOverlay();
  /// What greets the player: where a save that could not be read was kept, then for a returning player the offline
  /// reward and the day's attendance. `None` for none of them. Each shows once.
  PopupId WelcomePopup();

  PopupId ActiveId() const { return _activePopup; }
  /// Null while none is open.
  Popup* Active() const { return FindPopup(_activePopup); }
  int Revision() const { return _popupRevision; }
  std::span<Popup* const> All() const { return _all; }

 private:
  Popup* FindPopup(PopupId id) const;
  bool IsAuthored(PopupId id) const;
  bool IsBuilt(PopupId id) const;
  Node* RegisterAuthoredPopup(const AuthoredBinder& canvas, PopupId id);
  Image& CreatePopupRoot(Node& canvas, PopupId id);
  /// Whether the popup's content grows to a tall screen's height, or keeps the reference height in its middle.
  static bool FillsAvailableHeight(PopupId id);
  void Register(PopupId id, Node& root);

  /// In the order of their ids.
  std::vector<Popup*> _all;
  std::map<PopupId, Handle<Node>> _popups;
  PopupId _activePopup = PopupId::None;
  int _popupRevision = 0;
  bool _showAttendanceAfterOffline = false;
  bool _saveNoticeShown = false;
};

}  // namespace cindervale::ui
