#pragma once

#include <functional>
#include <string_view>

#include "engine/canvas/button.h"
#include "engine/canvas/image.h"
#include "engine/canvas/text_label.h"
#include "ui/screen/node_ref.h"

// An authored canvas may lack any widget, so each of these does nothing to one that is missing.
namespace cindervale::ui {

using ClickAction = std::function<void()>;

/// The way to write a label from a refresh: in any language, a text that has not changed is not laid out again.
void SetText(const Handle<TextLabel>& label, std::string_view keyOrKorean);
/// Pins the label to a key, whatever is written to it later.
void SetTextKey(const Handle<TextLabel>& label, std::string_view key);
void SetActive(NodeRef node, bool active);
void SetInteractable(const Handle<Control>& control, bool interactable);
void SetColor(const Handle<Graphic>& graphic, Color color);
void SetSprite(const Handle<Image>& image, const std::shared_ptr<Sprite>& sprite);

/// Lets the button be pressed or not, and colours its price green or coral to match.
void SetPurchaseAvailability(const Handle<Button>& button, const Handle<TextLabel>& price, bool available);
/// Grows a fill from the left edge of its parent. `amount` is clamped to 0..1.
void SetRoundedProgress(NodeRef fill, double amount);

/// Adds a listener that plays the click sound and then runs the action.
void AddClick(Button& button, ClickAction action);
/// As `AddClick`, in place of all the listeners that the button had.
void BindRuntimeClick(const Handle<Button>& button, ClickAction action);
/// The text on the child "Label", or else the first one on or beneath the node, active or not.
TextLabel* FindLabel(NodeRef button);
/// Ends typing and keyboard selection.
void ClearSelection();

}  // namespace cindervale::ui
