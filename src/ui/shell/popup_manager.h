#pragma once

#include <map>
#include <memory>
#include <span>
#include <vector>

#include "ui/shell/popup.h"

namespace cindervale::ui {

/// Keeps the popups' roots and shows at most one of them.
class PopupManager final : public ScreenFeature {
 public:
  using ScreenFeature::ScreenFeature;

  /// Takes on the popups among the features.
  void Adopt(std::span<const std::unique_ptr<ScreenFeature>> features);
  void BindAuthoredPopups(const AuthoredBinder& canvas);
  void BuildPopups(Node& canvas);
  void DropDeveloperPopups();

  void ShowPopup(PopupId id);
  void ClosePopup();
  void CloseTopmostPopup();
  /// What greets a returning player: the offline reward, then the day's attendance.
  void ShowWelcomePopups();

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
};

}  // namespace cindervale::ui
