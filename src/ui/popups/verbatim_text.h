#pragma once

#include "engine/canvas/text_label.h"
#include "widgets/ui_lan.h"

namespace cindervale::ui {

/// For a label that shows what some player typed: it is neither translated nor searched for tags. Null is ignored.
inline void MakeVerbatim(TextLabel* label) {
  if (!label) return;
  label->SetRich(false);
  if (auto* translated = label->GetNode().Get<UiLan>()) translated->SetEnabled(false);
}

}  // namespace cindervale::ui
