/*
 * Lets the player type a new nickname and sends it to the online service. Bind and
 * BuildNicknameEditor each supply the editor's root, input and confirm button, and both end in
 * ConfigureOnlineNicknameEditor, which adds what the two forms share. A submit locks the controls,
 * waits for the answer, and then either hides the editor and reports the rename or shows the
 * service's error.
 */
#include "ui/popups/nickname_editor.h"

#include <string>

#include "content/shared/player_progress.h"
#include "ports/online_leaderboard_service.h"
#include "session/cindervale_game.h"
#include "ui/popups/panel_builder.h"
#include "ui/popups/verbatim_text.h"

namespace cindervale::ui {
namespace {

// Has to agree with the upper bound named in the rules text below. The field is given only this
// limit; a name that is refused is reported through the service's error.
constexpr int MaxNicknameLength = 10;
constexpr std::string_view NicknameRules = "한글·영문·숫자 2~10자";
/// Dark enough to be read on the pale panel.
constexpr Color ErrorColor = Color::Hex(0xD42F4C);

}  // namespace

void NicknameEditor::Bind(const AuthoredBinder& editor) {
  _nicknameEditor = editor.Root();
  _nicknameInput = editor.Below<TextField>("NicknameInput");
  editor.ClickBelow("Cancel", [this] { Hide(); });
  _nicknameConfirmButton = editor.ClickBelow("Confirm", [this] { SubmitOnlineNickname(); });
  // Needs the root and the input set above, so it stays the last step.
  ConfigureOnlineNicknameEditor();
}

void NicknameEditor::BuildNicknameEditor(NodeRef parent) {
  const PanelBuilder page(Widgets(), parent);
  _nicknameEditor = page.Overlay("NicknameEditor", {0.2f, 0.14f, 0.08f, 0.78f}).GetNode();

  // A wooden sheet with its title on a plaque and a shadow beneath, as the other popups are drawn.
  const PanelBuilder overlay = page.Inside(_nicknameEditor);
  overlay.Backing("NicknamePanelShadow", "PanelFlatTan", Box{174, 664, 752, 510}, {0.22f, 0.12f, 0.06f, 0.48f});
  Image& sheet = overlay.Panel("NicknamePanel", "PanelFlatPeach", Box{164, 650, 752, 510}, Color::Hex(0xF8DAA6));
  Widgets().AddPanelPattern(sheet, {0.39f, 0.23f, 0.07f, 0.06f});
  const PanelBuilder panel = page.Inside(sheet);
  panel.Backing("TitlePlaque", "PillCream", Anchors{{0.2, 0.76}, {0.8, 0.92}}, Color::Hex(0xFFF0CE));
  panel.Text("Title", "닉네임 변경", Anchors{{0.08, 0.72}, {0.92, 0.95}}, {42, Ink});
  BuildInput(panel.Panel("NicknameInput", "PillCream", Anchors{{0.1, 0.43}, {0.9, 0.68}}));
  panel.SkinButton("Cancel", "ButtonCream", Anchors{{0.1, 0.1}, {0.46, 0.35}}, "취소", {34, Ink}, [this] { Hide(); });
  _nicknameConfirmButton = panel.SkinButton("Confirm", "ButtonYellow", Anchors{{0.54, 0.1}, {0.9, 0.35}}, "저장",
                                            {34, Cream, 4}, [this] { SubmitOnlineNickname(); });
  ConfigureOnlineNicknameEditor();
}

void NicknameEditor::BuildInput(Image& pill) {
  CanvasRect& viewport = Widgets().Stretch(Widgets().CreateRect("TextViewport", pill), 24, 8, -24, -8);
  const PanelBuilder inside(Widgets(), viewport);
  TextLabel& text = inside.Text("Text", "", WholeParent, {34, Ink, 0, TextAlign::Left});
  TextLabel& placeholder = inside.Text("Placeholder", NicknameRules, WholeParent, {34, Muted, 0, TextAlign::Left});

  // The pill itself becomes the field, so a click on its margin also belongs to the input.
  _nicknameInput = pill.GetNode().GetOrAdd<TextField>();
  _nicknameInput->Configure(&viewport, &text, &placeholder);
}

void NicknameEditor::ConfigureOnlineNicknameEditor() {
  if (_nicknameInput) {
    _nicknameInput->SetCharacterLimit(MaxNicknameLength);
    // The cast gives null when the placeholder is missing or is not a text label.
    SetText(dynamic_cast<TextLabel*>(_nicknameInput->Placeholder()), NicknameRules);
    MakeVerbatim(_nicknameInput->Label());
    // Submitting from the field bypasses the confirm button, so a locked button alone would not
    // stop a second request; SubmitOnlineNickname checks for itself.
    Listen(_nicknameInput->Submitted, [this](const std::string&) { SubmitOnlineNickname(); });
  }
  if (!_nicknameEditor) return;

  // The error line is created here for both forms. Without a node called NicknamePanel it goes
  // directly on the editor's root.
  Node* panel = _nicknameEditor->Find("NicknamePanel");
  _nicknameErrorText = PanelBuilder(Widgets(), panel ? panel : _nicknameEditor.Get())
                           .Text("OnlineNicknameError", "", Anchors{{0.05, 0.35}, {0.95, 0.44}}, {22, ErrorColor});
  Hide();
}

void NicknameEditor::ShowNicknameEditor() {
  if (!_nicknameInput || !_nicknameEditor) return;
  // Clears what an earlier attempt left behind, be it an error or the saving notice.
  SetText(_nicknameErrorText, "");
  _nicknameInput->SetText(Progress().Nickname);
  _nicknameEditor->SetActive(true);
  // Follows SetActive, so that the field is already showing when it takes the input.
  _nicknameInput->Activate();
}

void NicknameEditor::KeepOnTop() {
  // Later siblings are drawn over earlier ones, so the last place puts the editor in front.
  if (_nicknameEditor) _nicknameEditor->MoveToLast();
}

bool NicknameEditor::CanSubmit() const {
  // Without a leaderboard service there is nothing to send the name to, so submitting is refused.
  const OnlineLeaderboardService* service = Game().Leaderboard();
  return service && !service->IsChangingNickname();
}

void NicknameEditor::SetBusy(bool busy) {
  SetInteractable(_nicknameInput, !busy);
  SetInteractable(_nicknameConfirmButton, !busy);
}

Task<> NicknameEditor::SubmitOnlineNickname() {
  // Also ends a second submit while the first is still waiting for its answer.
  if (!_nicknameInput || !CanSubmit()) co_return;
  // The editor may be destroyed during the wait. The handle is then empty, and no member may be
  // touched after the co_await before it has been tested.
  const Handle<NicknameEditor> self = this;
  // A copy of its own, so the name sent does not depend on the field during the wait.
  const std::string typed = _nicknameInput->Text();
  SetBusy(true);
  SetText(_nicknameErrorText, "저장 중…");

  const bool changed = co_await Game().ChangeNicknameAsync(typed);
  if (!self) co_return;
  // Unlocks on both outcomes, so that a refused name can be corrected and sent again.
  SetBusy(false);
  if (changed) {
    Hide();
    _renamed();
  } else {
    SetText(_nicknameErrorText, Game().Leaderboard()->NicknameError());
  }
}

}  // namespace cindervale::ui
