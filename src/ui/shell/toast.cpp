#include "ui/shell/toast.h"

#include <algorithm>

#include "content/lan.h"
#include "engine/core/time.h"
#include "session/cindervale_game.h"
#include "ui/components/ui_lan.h"
#include "ui/screen/screen.h"
#include "ui/screen/screen_layers.h"
#include "ui/screen/widget_factory.h"
#include "world/audio/game_audio.h"

namespace cindervale::ui {
namespace {

constexpr double FadeInSeconds = 0.14;
constexpr double HoldSeconds = 1.5;
constexpr double FadeOutSeconds = 0.3;
constexpr double ShownSeconds = FadeInSeconds + HoldSeconds + FadeOutSeconds;
constexpr double FootMargin = 14;

}  // namespace

void Toast::Bind(const AuthoredBinder& hud) {
  const AuthoredBinder toast = hud.At("Toast");
  _toastText = toast.Find<TextLabel>("ToastText");
  _toastGroup = toast.Get<FadeGroup>();
  if (_toastGroup) Prepare();
}

void Toast::BuildToast(CanvasRect& hud) {
  WidgetFactory& widgets = Widgets();
  Image& panel = widgets.CreateSkinImage("Toast", hud, "PanelPale");
  widgets.Pin(panel, {0.12, 0.5}, {0.88, 0.5}, {0, 105}, {0, 205});
  _toastText = widgets.Stretch(widgets.CreateText("ToastText", panel, "", 29, Ink), 30, 12, -30, -12);
  widgets.FitToBox(_toastText);
  _toastGroup = panel.GetNode().GetOrAdd<FadeGroup>();
  Prepare();
}

void Toast::Subscribe(CindervaleGame& game) {
  Listen(game.ToastRequested, [this](const std::string& message, Color color) { ShowToast(message, color); });
}

void Toast::ShowToast(std::string_view keyOrKorean, Color color) {
  GameAudio::PlayToastCue(color);
  if (!_toastText || !_toastGroup || !Ui().Host().GetNode().IsActiveInHierarchy()) return;

  if (UiLan* localized = _toastText->GetNode().Get<UiLan>()) {
    localized->Write(keyOrKorean);
  } else {
    _toastText->SetText(Lan::Get(keyOrKorean));
  }
  _toastRoutine.Stop();
  _toastRoutine = Ui().Host().StartRoutine(ToastRoutine());
}

void Toast::Prepare() {
  _restingPosition = NodeRef(_toastGroup).GetRect().AnchoredPosition();
  _toastGroup->SetAlpha(0);
  _toastGroup->SetBlocksHits(false);
  RaiseToLayer(_toastGroup->GetNode(), ToastSortingOrder);
}

// The battle goes on under a popup and announces every round, which would hide whatever the player is reading.
void Toast::KeepClearOfPopups() {
  CanvasRect& rect = NodeRef(_toastGroup).GetRect();
  if (Ui().ActivePopup() == PopupId::None) return rect.SetAnchoredPosition(_restingPosition);

  const Node& node = rect.GetNode();
  const double foot = NodeRef(node.Parent()).GetRect().LocalRect().min.y + FootMargin;
  const double lowerEdge = node.LocalPosition().y + rect.LocalRect().min.y;
  rect.SetAnchoredPosition(rect.AnchoredPosition() + Vec2(0, foot - lowerEdge));
}

Routine Toast::ToastRoutine() {
  for (double t = 0; t < ShownSeconds; t += Time::UnscaledDelta()) {
    _toastGroup->SetAlpha(std::min({t / FadeInSeconds, 1.0, (ShownSeconds - t) / FadeOutSeconds}));
    KeepClearOfPopups();
    co_await NextFrame{};
  }
  _toastGroup->SetAlpha(0);
}

}  // namespace cindervale::ui
