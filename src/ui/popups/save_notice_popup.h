#pragma once

#include "ui/screen/popup.h"

namespace cindervale::ui {

/// Tells a player whose save could not be read where it was kept: the first thing the start shows them.
class SaveNoticePopup final : public Popup {
 public:
  explicit SaveNoticePopup(IScreen& ui) : Popup(ui, PopupId::SaveNotice) {}

  void Bind(const AuthoredBinder& content) override;
  void Build(Image& content) override;
  void Refresh() override;

 private:
  Handle<TextLabel> _message;
  /// The folder and the name it was kept under, as the file system spells them.
  Handle<TextLabel> _folder;
  Handle<TextLabel> _name;
};

}  // namespace cindervale::ui
