#pragma once

#include <functional>
#include <utility>

#include "engine/canvas/text_field.h"
#include "engine/core/task.h"
#include "ui/screen/authored_binder.h"
#include "ui/screen/screen_feature.h"

namespace cindervale::ui {

/// The overlay of the ranking popup in which the player asks the server for a new name.
class NicknameEditor final : public ScreenFeature {
 public:
  NicknameEditor(IScreen& ui, std::function<void()> renamed) : ScreenFeature(ui), _renamed(std::move(renamed)) {}

  /// Both leave it hidden.
  void Bind(const AuthoredBinder& editor);
  void BuildNicknameEditor(NodeRef parent);

  void ShowNicknameEditor();
  void Hide() { SetActive(_nicknameEditor, false); }
  bool IsShown() const { return _nicknameEditor && _nicknameEditor->IsActiveSelf(); }
  /// Over whatever its parent has gained since.
  void KeepOnTop();
  void RefreshConfirmButton() { SetInteractable(_nicknameConfirmButton, CanSubmit()); }

 private:
  void BuildInput(Image& pill);
  void ConfigureOnlineNicknameEditor();
  bool CanSubmit() const;
  void SetBusy(bool busy);
  Task<> SubmitOnlineNickname();

  std::function<void()> _renamed;
  Handle<Node> _nicknameEditor;
  Handle<TextField> _nicknameInput;
  Handle<Button> _nicknameConfirmButton;
  Handle<TextLabel> _nicknameErrorText;
};

}  // namespace cindervale::ui
