#pragma once

#include "engine/canvas/text_field.h"
#include "ui/screen/popup.h"

namespace cindervale::ui {

class PanelBuilder;

/// The developer's buttons and the stage jump. It exists only while cheats are on, and each form of the screen has a
/// few cheats that the other lacks.
class CheatPopup final : public Popup {
 public:
  explicit CheatPopup(IScreen& ui) : Popup(ui, PopupId::Cheat) {}

  void Bind(const AuthoredBinder& content) override;
  void Build(Image& content) override;
  void BeforeShow() override;
  void Refresh() override;

 private:
  void BuildHeader(const PanelBuilder& frame);
  void BuildActions(const PanelBuilder& frame);
  void BuildCheatStageJump(const PanelBuilder& frame);
  TextField& CreateCheatProgressInput(const PanelBuilder& card, std::string_view name, std::string_view placeholder,
                                      double left, int highest);
  /// The last step of both forms.
  void Finish(NodeRef content);
  void TryCheatStageJump();

  Handle<TextLabel> _cheatSummaryText;
  Handle<TextField> _cheatStageInput;
  Handle<TextField> _cheatRoundInput;
};

}  // namespace cindervale::ui
