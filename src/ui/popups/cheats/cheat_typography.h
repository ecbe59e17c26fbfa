#pragma once

#include "engine/canvas/text_field.h"
#include "engine/canvas/text_label.h"
#include "ui/screen/node_ref.h"

// The developer's texts go without the game's outlines, so that nobody takes them for part of the game.
namespace cindervale::ui {

/// To every text on or beneath the node, active or not.
inline void ApplyPlainCheatTypography(NodeRef root, Color color) {
  if (!root) return;
  for (TextLabel* text : root->GetAllInChildren<TextLabel>(Search::IncludeInactive)) {
    text->SetColor(color);
    text->SetOutline(Color::Clear, 0);
  }
}

inline void ApplyBlackCheatInputTypography(const Handle<TextField>& input) {
  if (!input) return;
  ApplyPlainCheatTypography(input->Label(), Color::Black);
  ApplyPlainCheatTypography(input->Placeholder(), Color::Black);
}

}  // namespace cindervale::ui
