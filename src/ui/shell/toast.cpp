#include "ui/shell/toast.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <optional>
#include <vector>

#include "content/lan.h"
#include "engine/canvas/canvases.h"
#include "engine/canvas/graphic.h"
#include "engine/canvas/inherited.h"
#include "engine/canvas/node_parts.h"
#include "engine/canvas/text_label.h"
#include "engine/core/time.h"
#include "session/cindervale_game.h"
#include "ui/screen/screen.h"
#include "ui/screen/screen_layers.h"
#include "ui/screen/widget_factory.h"
#include "ui/shell/hud/side_columns.h"
#include "ui/shell/stage_cover.h"
#include "widgets/ui_lan.h"
#include "world/audio/game_audio.h"

namespace cindervale::ui {
namespace {

constexpr double FadeInSeconds = 0.14;
constexpr double HoldSeconds = 1.5;
constexpr double FadeOutSeconds = 0.3;
constexpr double ShownSeconds = FadeInSeconds + HoldSeconds + FadeOutSeconds;
constexpr double FootMargin = 14;
/// How often a toast over a popup or a boss looks again for where to lie while nothing opens or closes: a popup settles
/// in a few frames and may scroll, a boss walks in and its lair rises behind it. Over the rest of the fight a toast
/// looks once, and again only when a popup opens or closes or a boss comes.
constexpr double ReplaceSeconds = 0.25;
/// How far a toast that must make way looks at a time, in screen pixels.
constexpr double SearchStep = 4;
/// A boss's body is its hit box: its picture reaches past that, and it grows as it walks in. A toast keeps this share
/// of its height clear above and below it.
constexpr double BossClearance = 0.25;
/// The boss's lair sways a little with the camera as the cat walks on: a toast keeps this share of its own height clear
/// above and below it.
constexpr double LairClearance = 0.1;
/// A picture in front that covers this much of the screen is a panel, which a toast may lie over.
constexpr double PanelShareOfScreen = 0.2;
constexpr std::uint8_t Opaque = 255;

/// Shared by more than a pixel each way: neighbours drawn flush do not count.
bool Overlap(const Rect& a, const Rect& b) {
  const Rect shared = a.Intersection(b);
  return shared.Width() > 1 && shared.Height() > 1;
}

bool OverlapsAny(const Rect& rect, const std::vector<Rect>& others) {
  return std::ranges::any_of(others, [&rect](const Rect& other) { return Overlap(rect, other); });
}

Rect Union(const Rect& a, const Rect& b) { return a.IsEmpty() ? b : a.Including(b); }

/// What a toast keeps clear of, found in one walk down the screen, in the order it is drawn. A backdrop that dims the
/// screen and takes its taps (a popup's, or an overlay's over a popup) puts whatever was drawn before it out of reach,
/// and one that is opaque hides it, so that a toast lying over it hides nothing.
struct Surroundings {
  /// The controls that a finger can reach, each with all that it draws, such as a card's ribbon above its button.
  std::vector<Rect> controls;
  /// Those that a backdrop has put out of reach, which a toast lies over only when it must.
  std::vector<Rect> dimmedControls;
  /// The texts and pictures in front of the last backdrop, and the same but for its large panels.
  std::vector<Rect> front;
  std::vector<Rect> frontPieces;
  /// The texts among them: what the player reads there.
  std::vector<Rect> frontTexts;
  /// What the HUD shows outside its buttons, dimmed or not: the stage, the purses, the round, the crosshair. It is what
  /// most toasts report on.
  std::vector<Rect> readings;
  /// Whether something opaque covers the whole screen, the fight included.
  bool worldHidden = false;

  Surroundings(Node& canvas, const Node& hud, const Node& toast, const Rect& screen)
      : _hud(hud), _toast(toast), _screen(screen) {
    Inherited above = Inherited::Above(canvas);
    Visit(canvas, above, false, std::nullopt);
    for (std::size_t i = _seenFrom; i < _drawnByControl.size(); ++i) {
      const Rect& drawn = _drawnByControl[i];
      if (!drawn.IsEmpty()) (i < _reachableFrom ? dimmedControls : controls).push_back(drawn);
    }
  }

 private:
  bool CoversScreen(const Rect& rect) const {
    return rect.Width() >= _screen.Width() - 1 && rect.Height() >= _screen.Height() - 1;
  }

  /// `control` is the index of the reachable control that the node draws for, if any.
  void Visit(Node& node, Inherited inherited, bool inHud, std::optional<std::size_t> control) {
    if (&node == &_toast) return;
    inHud = inHud || &node == &_hud;
    const NodeParts* parts = PartsOf(node);
    if (parts) {
      inherited.Enter(*parts);
      if (inherited.alpha <= 0) return;
      if (parts->control) control = Reach(*parts, inherited);
      if (parts->graphic) Note(*parts->graphic, inherited, inHud, control);
    }
    for (int i = 0; i < node.ChildCount(); ++i) {
      Node& child = node.Child(i);
      if (child.IsActiveSelf()) Visit(child, inherited, inHud, control);
    }
  }

  /// A control that covers the screen is a backdrop; one clipped away from its middle cannot be tapped.
  std::optional<std::size_t> Reach(const NodeParts& parts, const Inherited& inherited) {
    const Rect own = parts.rect->ScreenRect();
    if (CoversScreen(own) || !inherited.blocksHits) return std::nullopt;
    if (inherited.clip && !inherited.clip->Contains(own.Center())) return std::nullopt;
    _drawnByControl.push_back(own.Intersection(_screen));
    return _drawnByControl.size() - 1;
  }

  void Note(const Graphic& graphic, const Inherited& inherited, bool inHud, std::optional<std::size_t> control) {
    if (!graphic.IsEnabled()) return;
    Rect rect = graphic.GetRect().ScreenRect().Intersection(_screen);
    if (inherited.clip) rect = rect.Intersection(*inherited.clip);
    const Color seen = graphic.GetColor() * graphic.Tint() * static_cast<float>(inherited.alpha);
    const std::uint8_t opacity = Color32::From(seen).a;
    // Seen or not, for a clear picture takes taps too.
    if (CoversScreen(rect)) {
      if (graphic.IsHitTarget() && inherited.blocksHits) PutOutOfReach();
      if (opacity == Opaque) HideWhatIsBehind();
      return;
    }
    if (rect.IsEmpty() || opacity == 0) return;
    if (control) _drawnByControl[*control] = Union(_drawnByControl[*control], rect);
    if (inHud) {
      if (!control && !IsPanel(rect)) readings.push_back(rect);
      return;
    }
    front.push_back(rect);
    if (IsPanel(rect)) return;
    frontPieces.push_back(rect);
    if (const auto* text = dynamic_cast<const TextLabel*>(&graphic); text && !text->Text().empty()) {
      frontTexts.push_back(rect);
    }
  }

  bool IsPanel(const Rect& rect) const {
    return rect.Width() * rect.Height() >= PanelShareOfScreen * _screen.Width() * _screen.Height();
  }

  void PutOutOfReach() {
    _reachableFrom = _drawnByControl.size();
    front.clear();
    frontPieces.clear();
    frontTexts.clear();
  }

  void HideWhatIsBehind() {
    _seenFrom = _drawnByControl.size();
    readings.clear();
    worldHidden = true;
  }

  const Node& _hud;
  const Node& _toast;
  Rect _screen;
  std::vector<Rect> _drawnByControl;
  /// The controls noted before the last backdrop are out of reach, and those before the last opaque one out of sight.
  std::size_t _reachableFrom = 0;
  std::size_t _seenFrom = 0;
};

/// What of a boss a toast makes way for is in view. Each coming into view or leaving it moves the toast at once.
struct BossSighting {
  bool boss = false;
  bool lair = false;

  bool Any() const { return boss || lair; }
  bool operator==(const BossSighting&) const = default;
};

BossSighting SightBoss(const CindervaleGame* game) {
  if (!game) return {};
  return {game->TryGetBossScreenBounds().has_value(), game->TryGetBossHabitatScreenBounds().has_value()};
}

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

// The toast keeps clear of every control within reach, so that it never hides a button, and off what the HUD shows
// the player outside its buttons, which is what a toast reports on, and off a boss that it announces and the lair that
// rises behind it. The battle goes on under a popup and announces every round, which would hide whatever the player is
// reading: with a popup open the toast goes as low as it can, best beside the popup rather than over it.
void Toast::KeepClear() {
  CanvasRect& rect = NodeRef(_toastGroup).GetRect();
  rect.SetAnchoredPosition(_restingPosition);
  Node* canvas = Ui().CanvasNode();
  const CanvasRect* hud = Ui().HudRoot();
  if (!canvas || !hud || !canvas->Get<CanvasRect>()) return;

  const Rect screen = canvas->Get<CanvasRect>()->ScreenRect();
  const Rect resting = rect.ScreenRect();
  if (resting.Height() <= 0 || rect.Size().y <= 0) return;
  Surroundings around(*canvas, hud->GetNode(), rect.GetNode(), screen);
  if (const CindervaleGame* game = around.worldHidden ? nullptr : Ui().Session()) {
    if (const std::optional<Rect> boss = game->TryGetBossScreenBounds()) {
      const Vec2 reach(0, BossClearance * boss->Height());
      around.readings.push_back({boss->min - reach, boss->max + reach});
    }
    if (const std::optional<Rect> lair = game->TryGetBossHabitatScreenBounds()) {
      const Vec2 reach(0, LairClearance * resting.Height());
      around.readings.push_back({lair->min - reach, lair->max + reach});
    }
  }
  const double pixelsPerUnit = resting.Height() / rect.Size().y;
  const auto shiftedBy = [&resting](double dy) { return Rect{resting.min + Vec2(0, dy), resting.max + Vec2(0, dy)}; };
  const auto moveBy = [&](double dy) { rect.SetAnchoredPosition(_restingPosition + Vec2(0, dy / pixelsPerUnit)); };

  const double margin = FootMargin * pixelsPerUnit;
  const double lowest = screen.min.y + margin - resting.min.y;
  const double highest = screen.max.y - margin - resting.max.y;
  std::vector<double> shifts;
  for (double dy = lowest; dy <= highest; dy += SearchStep) shifts.push_back(dy);

  const bool popupOpen = Ui().ActivePopup() != PopupId::None;
  if (!popupOpen) {
    if (!OverlapsAny(resting, around.controls) && !OverlapsAny(resting, around.readings)) return;
    std::ranges::sort(shifts, {}, [](double dy) { return std::abs(dy); });
  }
  // Best beside what is in front and off the dimmed controls behind it, else over its panels but off its texts and
  // pictures; both off the HUD's readings. Then over the dimmed controls, then over the pictures in front but off its
  // texts, then over those texts rather than over the readings that the toast reports on, and only then over the
  // readings too, and last anywhere off the buttons within reach.
  const std::vector<Rect> nothing;
  const std::array<std::array<const std::vector<Rect>*, 3>, 8> choices{{
      {&around.front, &around.dimmedControls, &around.readings},
      {&around.frontPieces, &around.dimmedControls, &around.readings},
      {&around.frontPieces, &around.readings, &nothing},
      {&around.frontTexts, &around.readings, &nothing},
      {&around.readings, &nothing, &nothing},
      {&around.frontPieces, &nothing, &nothing},
      {&around.frontTexts, &nothing, &nothing},
      {&nothing, &nothing, &nothing},
  }};
  for (const auto& avoided : choices) {
    const auto fits = [&](double dy) {
      const Rect shown = shiftedBy(dy);
      return !OverlapsAny(shown, around.controls) &&
             std::ranges::none_of(avoided, [&shown](const auto* rects) { return OverlapsAny(shown, *rects); });
    };
    if (const auto found = std::ranges::find_if(shifts, fits); found != shifts.end()) return moveBy(*found);
  }
  if (popupOpen) moveBy(lowest);
}

Routine Toast::ToastRoutine() {
  // The cover's word is read first, and alone: what the toast says of the new stage comes once the cover has lifted.
  while (_cover.IsShowing()) co_await NextFrame{};
  std::optional<PopupId> placedOver;
  BossSighting placedBy;
  double placedAt = 0;
  for (double t = 0; t < ShownSeconds; t += Time::UnscaledDelta()) {
    _toastGroup->SetAlpha(std::min({t / FadeInSeconds, 1.0, (ShownSeconds - t) / FadeOutSeconds}));
    const BossSighting bossInView = SightBoss(Ui().Session());
    const bool settling = (Ui().ActivePopup() != PopupId::None || bossInView.Any()) && t - placedAt >= ReplaceSeconds;
    if (placedOver != Ui().ActivePopup() || placedBy != bossInView || settling) {
      KeepClear();
      placedOver = Ui().ActivePopup();
      placedBy = bossInView;
      placedAt = t;
    }
    co_await NextFrame{};
  }
  _toastGroup->SetAlpha(0);
}

}  // namespace cindervale::ui
