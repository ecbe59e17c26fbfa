#include "ui/shell/toast.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <unordered_map>
#include <vector>

#include "content/lan.h"
#include "engine/canvas/canvases.h"
#include "engine/canvas/graphic.h"
#include "engine/canvas/pointer_events.h"
#include "engine/core/time.h"
#include "session/cindervale_game.h"
#include "ui/components/ui_lan.h"
#include "ui/screen/screen.h"
#include "ui/screen/screen_layers.h"
#include "ui/screen/widget_factory.h"
#include "ui/shell/hud/side_columns.h"
#include "world/audio/game_audio.h"

namespace cindervale::ui {
namespace {

constexpr double FadeInSeconds = 0.14;
constexpr double HoldSeconds = 1.5;
constexpr double FadeOutSeconds = 0.3;
constexpr double ShownSeconds = FadeInSeconds + HoldSeconds + FadeOutSeconds;
constexpr double FootMargin = 14;
/// How often a toast over a popup looks again for where to lie while nothing opens or closes: a popup settles in a few
/// frames and may scroll. Looking costs a walk over every picture on the screen, so over the fight, where nothing moves
/// but the battle, a toast looks once, and again only when a popup opens or closes.
constexpr double ReplaceSeconds = 0.25;
/// How far a toast that must make way looks at a time, in screen pixels.
constexpr double SearchStep = 4;
/// A picture in front that covers this much of the screen is a panel, which a toast may lie over.
constexpr double PanelShareOfScreen = 0.2;

/// Shared by more than a pixel each way: neighbours drawn flush do not count.
bool Overlap(const Rect& a, const Rect& b) {
  const Rect shared = a.Intersection(b);
  return shared.Width() > 1 && shared.Height() > 1;
}

bool OverlapsAny(const Rect& rect, const std::vector<Rect>& others) {
  return std::ranges::any_of(others, [&rect](const Rect& other) { return Overlap(rect, other); });
}

Rect Union(const Rect& a, const Rect& b) {
  return {{std::min(a.min.x, b.min.x), std::min(a.min.y, b.min.y)},
          {std::max(a.max.x, b.max.x), std::max(a.max.y, b.max.y)}};
}

bool IsControl(const Node& node) { return node.Get<ClickHandler>() || node.Get<DragHandler>(); }

/// What a toast keeps clear of: every control on the screen with all that it draws, such as a card's ribbon above its
/// button, dimmed behind a popup or not; and what stands in front of the HUD (the popups' frames and overlays). A
/// backdrop that dims or closes covers the whole screen and is neither.
struct Surroundings {
  std::vector<Rect> controls;
  /// The controls of what is in front, which stay live while the HUD's are dimmed behind a popup.
  std::vector<Rect> frontControls;
  std::vector<Rect> front;
  /// What is in front but for its large panels.
  std::vector<Rect> frontPieces;

  Surroundings(const Node& canvas, const Node& hud, const Node& toast, const Rect& screen) {
    const auto coversScreen = [&screen](const Rect& rect) {
      return rect.Width() >= screen.Width() - 1 && rect.Height() >= screen.Height() - 1;
    };
    std::unordered_map<const Node*, Rect> drawnByControl;
    for (const Graphic* graphic : canvas.GetAllInChildren<Graphic>()) {
      const Node& node = graphic->GetNode();
      if (node.IsWithin(toast) || graphic->GetColor().a <= 0 || !Canvases::IsVisible(*graphic)) continue;
      const Rect rect = graphic->GetRect().ScreenRect();
      if (rect.IsEmpty() || coversScreen(rect)) continue;
      if (!node.IsWithin(hud)) {
        front.push_back(rect);
        if (rect.Width() * rect.Height() < PanelShareOfScreen * screen.Width() * screen.Height()) {
          frontPieces.push_back(rect);
        }
      }
      for (const Node* control = &node; control && control != &canvas; control = control->Parent()) {
        if (!IsControl(*control)) continue;
        const CanvasRect* own = control->Get<CanvasRect>();
        if (own && coversScreen(own->ScreenRect())) break;
        const auto [known, added] = drawnByControl.try_emplace(control, rect);
        if (!added) known->second = Union(known->second, rect);
        break;
      }
    }
    for (const auto& [control, rect] : drawnByControl) {
      controls.push_back(rect);
      if (!control->IsWithin(hud)) frontControls.push_back(rect);
    }
  }
};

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
  // Between the side buttons' outer columns, which reach down past the middle at 9:16.
  const double inset = side_columns::InnerInset;
  widgets.Pin(panel, {0, 0.5}, {1, 0.5}, {inset, 105}, {-inset, 205});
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

// The toast keeps clear of every control, so that it never hides a button. The battle goes on under a popup and
// announces every round, which would hide whatever the player is reading: with a popup open the toast goes as low as it
// can, best beside the popup rather than over it.
void Toast::KeepClear() {
  CanvasRect& rect = NodeRef(_toastGroup).GetRect();
  rect.SetAnchoredPosition(_restingPosition);
  const Node* canvas = Ui().CanvasNode();
  const CanvasRect* hud = Ui().HudRoot();
  if (!canvas || !hud || !canvas->Get<CanvasRect>()) return;

  const Rect screen = canvas->Get<CanvasRect>()->ScreenRect();
  const Rect resting = rect.ScreenRect();
  if (resting.Height() <= 0 || rect.Size().y <= 0) return;
  const Surroundings around(*canvas, hud->GetNode(), rect.GetNode(), screen);
  const double pixelsPerUnit = resting.Height() / rect.Size().y;
  const auto shiftedBy = [&resting](double dy) { return Rect{resting.min + Vec2(0, dy), resting.max + Vec2(0, dy)}; };
  const auto moveBy = [&](double dy) { rect.SetAnchoredPosition(_restingPosition + Vec2(0, dy / pixelsPerUnit)); };

  const double margin = FootMargin * pixelsPerUnit;
  const double lowest = screen.min.y + margin - resting.min.y;
  const double highest = screen.max.y - margin - resting.max.y;
  std::vector<double> shifts;
  for (double dy = lowest; dy <= highest; dy += SearchStep) shifts.push_back(dy);

  if (Ui().ActivePopup() == PopupId::None) {
    if (!OverlapsAny(resting, around.controls)) return;
    std::ranges::sort(shifts, {}, [](double dy) { return std::abs(dy); });
  }
  // Best beside what is in front, else over its panels but off its texts and pictures. Where the popup leaves no such
  // room, the dimmed HUD behind it is better hidden than what the player is reading, so then as low as the popup's own
  // texts, pictures and buttons allow, over the dimmed controls; and only last anywhere off the buttons.
  const bool popupOpen = Ui().ActivePopup() != PopupId::None;
  const std::vector<Rect> nothing;
  const std::pair<const std::vector<Rect>*, const std::vector<Rect>*> choices[] = {
      {&around.controls, &around.front},
      {&around.controls, &around.frontPieces},
      {popupOpen ? &around.frontControls : &around.controls, &around.frontPieces},
      {&around.controls, &nothing},
  };
  for (const auto& [controls, avoided] : choices) {
    const auto fits = [&](double dy) {
      const Rect shown = shiftedBy(dy);
      return !OverlapsAny(shown, *controls) && !OverlapsAny(shown, *avoided);
    };
    if (const auto found = std::ranges::find_if(shifts, fits); found != shifts.end()) return moveBy(*found);
  }
  if (popupOpen) moveBy(lowest);
}

Routine Toast::ToastRoutine() {
  std::optional<PopupId> placedOver;
  double placedAt = 0;
  for (double t = 0; t < ShownSeconds; t += Time::UnscaledDelta()) {
    _toastGroup->SetAlpha(std::min({t / FadeInSeconds, 1.0, (ShownSeconds - t) / FadeOutSeconds}));
    const bool settleOverPopup = Ui().ActivePopup() != PopupId::None && t - placedAt >= ReplaceSeconds;
    if (placedOver != Ui().ActivePopup() || settleOverPopup) {
      KeepClear();
      placedOver = Ui().ActivePopup();
      placedAt = t;
    }
    co_await NextFrame{};
  }
  _toastGroup->SetAlpha(0);
}

}  // namespace cindervale::ui
