#pragma once

#include "ui/screen/popup.h"
#include "widgets/growing_box.h"

namespace cindervale::ui {

/// Tells a player whose save could not be read where it was kept: the first thing the start shows them.
class SaveNoticePopup final : public Popup {
 public:
  explicit SaveNoticePopup(IScreen& ui) : Popup(ui, PopupId::SaveNotice) {}

  void Bind(const AuthoredBinder& content) override;
  void Build(Image& content) override;
  void Refresh() override;
  void Update() override { _place.Fit(); }

 private:
  void HoldPlace(CanvasRect* frame, CanvasRect* place, CanvasRect* ok);

  Handle<TextLabel> _message;
  /// The folder and the name it was kept under, as the file system spells them, each on as many lines as it takes.
  Handle<TextLabel> _folder;
  Handle<TextLabel> _name;
  GrowingBox _place;
};

}  // namespace cindervale::ui
