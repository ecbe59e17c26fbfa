#pragma once

#include <functional>

#include "engine/canvas/button.h"
#include "ports/completion.h"
#include "ui/screen/layer.h"

namespace cindervale::ui {

class IScreen;

/// Answers whether it began. It may complete at once or later, and need not complete if it did not begin.
using RewardedRequest = std::function<bool(Completion)>;

/// Locks both buttons until the request settles. Success closes the open popup, unless the player has left it since.
/// Does nothing while `button` is missing or locked.
void RunRewardedUiRequest(IScreen& ui, const Handle<Button>& button, const RewardedRequest& request,
                          const Handle<Button>& companionButton = {});

}  // namespace cindervale::ui
