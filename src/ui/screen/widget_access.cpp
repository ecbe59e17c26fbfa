/*
 * Writes to widgets through handles that may be empty, and wires their clicks. Text goes through
 * the node's `UiLan` where there is one, and straight to the label otherwise. Both ways of binding
 * a click end in `AddClick`, so the sound comes before the action in each.
 */
#include "ui/screen/widget_access.h"

#include <utility>

#include "content/lan.h"
#include "engine/canvas/event_router.h"
#include "ui/screen/palette.h"
#include "widgets/ui_lan.h"
#include "world/audio/game_audio.h"

namespace cindervale::ui {

void SetText(const Handle<TextLabel>& label, std::string_view keyOrKorean) {
  if (!label) return;
  if (UiLan* localized = label->GetNode().Get<UiLan>()) {
    localized->Write(keyOrKorean);
  } else {
    label->SetText(keyOrKorean);
  }
}

void SetTextKey(const Handle<TextLabel>& label, std::string_view key) {
  if (!label) return;
  if (UiLan* localized = label->GetNode().Get<UiLan>()) {
    localized->SetKey(key);
  } else {
    label->SetText(Lan::Get(key));
  }
}

void SetActive(NodeRef node, bool active) {
  // Compares the node's own flag, not whether its parents are active, so a repeated refresh makes
  // no needless call.
  if (node && node->IsActiveSelf() != active) node->SetActive(active);
}

void SetInteractable(const Handle<Control>& control, bool interactable) {
  if (control) control->SetInteractable(interactable);
}

void SetColor(const Handle<Graphic>& graphic, Color color) {
  if (graphic) graphic->SetColor(color);
}

void SetSprite(const Handle<Image>& image, const std::shared_ptr<Sprite>& sprite) {
  if (image) image->SetSprite(sprite);
}

void SetPurchaseAvailability(const Handle<Button>& button, const Handle<TextLabel>& price, bool available) {
  SetInteractable(button, available);
  SetColor(price, available ? Green : Coral);
}

void SetRoundedProgress(NodeRef fill, double amount) {
  // The amount becomes the right anchor: 0.25 puts it a quarter of the way across the parent, and
  // 1.7 is held at 1.
  if (fill) fill.GetRect().Pin({0, 0}, {Clamp01(amount), 1});
}

void AddClick(Button& button, ClickAction action) {
  // An empty action adds no listener, so such a button is silent too.
  if (!action) return;
  button.Clicked.Subscribe([action = std::move(action)] {
    GameAudio::Play(Sfx::UiClick);
    action();
  });
}

void BindRuntimeClick(const Handle<Button>& button, ClickAction action) {
  // An empty action returns before `Clear`, so the button then keeps the listeners it had.
  if (!button || !action) return;
  button->Clicked.Clear();
  AddClick(*button, std::move(action));
}

TextLabel* FindLabel(NodeRef button) {
  if (!button) return nullptr;
  const Node* child = button->Find("Label");
  TextLabel* label = child ? child->Get<TextLabel>() : nullptr;
  // Also reached when a child "Label" exists but carries no text itself.
  return label ? label : button->GetInChildren<TextLabel>(Search::IncludeInactive);
}

void ClearSelection() {
  if (EventRouter* router = EventRouter::Current()) router->Select(nullptr);
}

}  // namespace cindervale::ui
