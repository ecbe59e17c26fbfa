/*
 * Asks once more before the account is wiped. Bind hooks up an authored canvas and Build draws the
 * same dialog in code; both give the two button names the same handlers, Cancel and Confirm.
 * Neither handler keeps any state here: one moves back to the cheats, the other asks the game for
 * the reset.
 */
#include "ui/popups/cheats/cheat_reset_popup.h"

#include "session/cindervale_game.h"
#include "ui/popups/cheats/cheat_typography.h"
#include "ui/popups/panel_builder.h"
#include "ui/screen/screen.h"

namespace cindervale::ui {

void CheatResetPopup::Bind(const AuthoredBinder& content) {
  content.ClickBelow("CheatResetCancel", [this] { Cancel(); });
  content.ClickBelow("CheatResetConfirm", [this] { Confirm(); });
}

void CheatResetPopup::Build(Image& content) {
  SetPopupBackdropColor(content, {0.08f, 0.03f, 0.04f, 0.9f});
  const PanelBuilder page(Widgets(), content);
  page.Backing("CheatResetFrameShadow", "PanelFlatTan", Box{151, 586, 790, 660}, {0.08f, 0.02f, 0.03f, 0.8f});

  const PanelBuilder frame =
      page.Inside(page.Panel("CheatResetFrame", "PanelPale", Box{145, 574, 790, 660}, Color::Hex(0xF7E7C4)));
  frame.Icon("Icon", IconPath("Challenge"), Anchors{{0.41, 0.69}, {0.59, 0.9}}).SetColor(Coral);
  frame.Text("CheatResetTitle", "계정을 완전히 초기화할까요?", Anchors{{0.07, 0.55}, {0.93, 0.7}}, {40, Ink});
  frame.Text("CheatResetWarning",
             "진행도 · 재화 · 장비 · 해금 · 구매 상태와\n닉네임이 모두 사라지며 복구할 수 없습니다.",
             Anchors{{0.08, 0.34}, {0.92, 0.55}}, {31, Coral});
  frame.SkinButton("CheatResetCancel", "ButtonCream", Anchors{{0.08, 0.08}, {0.46, 0.29}}, "취소", {32, Ink},
                   [this] { Cancel(); });
  frame.SkinButton("CheatResetConfirm", "ButtonCoral", Anchors{{0.54, 0.08}, {0.92, 0.29}}, "완전 초기화", {32, Cream},
                   [this] { Confirm(); });
  // Has to come last: it walks the texts that already exist, turns the Ink, Coral and Cream given
  // above to black and takes off their outlines.
  ApplyPlainCheatTypography(content, Color::Black);
}

void CheatResetPopup::Cancel() const { Ui().ShowPopup(PopupId::Cheat); }

void CheatResetPopup::Confirm() const {
  // A reset that answers false leaves the popup open, so the choice can be made again.
  if (Game().CheatResetAccount()) Ui().ClosePopup();
}

}  // namespace cindervale::ui
