/*
 * Animates a hand image, with a pulse and an accent, in one of three looping gestures. AttachAs
 * finds or creates the guide, sets its gesture, builds its layers and hides it; SetVisible later
 * switches the node on, which restarts the cycle. From there each update advances the cycle time
 * and passes it as a phase to the gesture's frame method, which places and fades the whole guide
 * and gives a press and a pulse to ApplyVisualState for the layers.
 */
#include "ui/shell/tutorial/runtime_tutorial_hand_guide.h"

#include <cmath>

#include "engine/core/time.h"
#include "ui/screen/authored_binder.h"
#include "ui/screen/sprite_paths.h"
#include "widgets/easing.h"
#include "world/audio/game_audio.h"

namespace cindervale::ui {
namespace {

constexpr std::string_view SpriteRoot = "Sprites/UI/Tutorial/";
constexpr double CycleSeconds = 0.9;
constexpr double DropInCycleSeconds = 2.2;
constexpr double DragCycleSeconds = 1.8;
constexpr double DropInFallbackStartOffset = 150;
constexpr Vec2 HandPosition{36, -53};

std::shared_ptr<Sprite> TutorialSprite(std::string_view name) {
  return LoadSprite(std::string(SpriteRoot).append(name));
}

/// 1 at `center`, falling to 0 at `reach` to either side.
double Peak(double phase, double center, double reach) { return Clamp01(1 - std::abs(phase - center) / reach); }

Vec3 WorldCenter(const CanvasRect& rect) {
  const std::array<Vec3, 4> corners = rect.WorldCorners();
  return (corners[0] + corners[2]) * 0.5;
}

}  // namespace

RuntimeTutorialHandGuide* RuntimeTutorialHandGuide::Attach(CanvasRect* target) {
  return AttachAs(Gesture::Tap, target);
}

RuntimeTutorialHandGuide* RuntimeTutorialHandGuide::AttachDropIn(CanvasRect* target) {
  return AttachAs(Gesture::DropIn, target);
}

RuntimeTutorialHandGuide* RuntimeTutorialHandGuide::AttachDrag(CanvasRect* overlayParent) {
  return AttachAs(Gesture::Drag, overlayParent);
}

void RuntimeTutorialHandGuide::SetDragTargets(CanvasRect* source, CanvasRect* destination) {
  _dragSource = source;
  _dragDestination = destination;
}

void RuntimeTutorialHandGuide::SetVisible(bool visible) {
  // A refresh may ask for the same state again and again; without this return each repeat would
  // replay the cue.
  if (GetNode().IsActiveSelf() == visible) return;
  if (visible) {
    GameAudio::Play(Sfx::TutorialCue);
    GetNode().MoveToLast();
  }
  GetNode().SetActive(visible);
}

RuntimeTutorialHandGuide* RuntimeTutorialHandGuide::AttachAs(Gesture gesture, CanvasRect* parent) {
  if (!parent) return nullptr;

  // Tap and drop-in guides share a name, so attaching one where the other hangs turns it into the
  // new gesture. A drag guide has its own name and can sit beside them under one parent.
  const std::string_view name = gesture == Gesture::Drag ? DragRootName : RootName;
  auto* guide = FindAuthoredPath<RuntimeTutorialHandGuide>(parent, name);
  if (!guide) guide = &parent->GetNode().CreateChild(std::string(name), false).Add<RuntimeTutorialHandGuide>();

  guide->_gesture = gesture;
  guide->Build();
  guide->GetNode().MoveToLast();
  guide->SetVisible(false);
  return guide;
}

void RuntimeTutorialHandGuide::OnEnable() {
  _cycleTime = 0;
  ApplyFrame(0);
}

void RuntimeTutorialHandGuide::OnUpdate() {
  _cycleTime = Repeat(_cycleTime + Time::UnscaledDelta(), CycleLength());
  ApplyFrame(_cycleTime / CycleLength());
}

void RuntimeTutorialHandGuide::Build() {
  GetRect().Place({0.5, 0.55}, {0.5, 0.5}, {0, 0}, {0, 0});
  GetNode().SetLocalRotation(NoRotation);
  _group = GetNode().GetOrAdd<FadeGroup>();
  // The hand lies over the control it points at, so the tap has to pass through it.
  _group->SetInteractable(false);
  _group->SetBlocksHits(false);

  _idleHand = TutorialSprite("UI_Touch");
  _pressedHand = TutorialSprite("UI_Touch2");
  _pulse = BuildLayer("Pulse", TutorialSprite("AirBrush"), {138, 138}, {0, 0});
  _touchAccent = BuildLayer("TouchAccent", TutorialSprite("UI_Touch3"), {112, 90}, {5, -4});
  _hand = BuildLayer("Hand", _idleHand, {166, 163}, HandPosition);
}

Image& RuntimeTutorialHandGuide::BuildLayer(std::string_view name, std::shared_ptr<Sprite> sprite, const Vec2& size,
                                            const Vec2& position) {
  // Build runs on attaching and again on waking, so existing layers are reused by name rather than
  // doubled.
  Node* node = GetNode().Find(name);
  if (!node) node = &CanvasRect::Create(std::string(name), GetNode()).GetNode();

  Image& layer = node->GetOrAdd<Image>();
  layer.SetSprite(sprite);
  layer.SetColor(Color::White);
  layer.SetKeepAspect(true);
  layer.SetHitTarget(false);
  layer.GetRect().Place({0.5, 0.5}, {0.5, 0.5}, position, size);
  return layer;
}

double RuntimeTutorialHandGuide::CycleLength() const {
  if (_gesture == Gesture::Drag) return DragCycleSeconds;
  return _gesture == Gesture::DropIn ? DropInCycleSeconds : CycleSeconds;
}

void RuntimeTutorialHandGuide::ApplyFrame(double phase) const {
  switch (_gesture) {
    case Gesture::Tap:
      return ApplyTapFrame(phase);
    case Gesture::DropIn:
      return ApplyDropInFrame(phase);
    case Gesture::Drag:
      return ApplyDragFrame(phase);
  }
}

void RuntimeTutorialHandGuide::ApplyTapFrame(double phase) const {
  GetRect().SetAnchoredPosition({0, 0});
  _group->SetAlpha(1);
  // The press rises from phase 0.05 to 0.2, holds until 0.32 and is gone by 0.48, where the pulse,
  // highest at 0.24, also ends. The hand then rests for the remainder of the cycle.
  ApplyVisualState(Ramp(phase, 0.05, 0.15) * (1 - Ramp(phase, 0.32, 0.16)), Peak(phase, 0.24, 0.24));
}

void RuntimeTutorialHandGuide::ApplyDropInFrame(double phase) const {
  const CanvasRect* target = GetRect().Parent();
  // A target 200 units high gives a start 0.6 * 200 + 28 = 148 above rest; the hand is halfway
  // down at phase 0.1 and lands at 0.2.
  const double startHeight = target ? 0.6 * target->Size().y + 28 : DropInFallbackStartOffset;
  GetRect().SetAnchoredPosition({0, startHeight * (1 - Ramp(phase, 0, 0.2))});
  // Fully clear from phase 0.98, which hides the jump back to the top as the cycle wraps.
  _group->SetAlpha(1 - Ramp(phase, 0.91, 0.07));
  ApplyVisualState(Ramp(phase, 0.14, 0.07) * (1 - Ramp(phase, 0.28, 0.08)), Peak(phase, 0.23, 0.13));
}

void RuntimeTutorialHandGuide::ApplyDragFrame(double phase) const {
  if (!_dragSource || !_dragDestination) return _group->SetAlpha(0);

  // Both centers are read anew each frame, so the hand follows ends that move. It is pressed by
  // phase 0.14, travels from 0.18 to 0.68, halfway at 0.43, and lets go from 0.7.
  GetNode().SetPosition(Lerp(WorldCenter(*_dragSource), WorldCenter(*_dragDestination), Ramp(phase, 0.18, 0.5)));
  _group->SetAlpha(1 - Ramp(phase, 0.82, 0.14));
  ApplyVisualState(Ramp(phase, 0.04, 0.1) * (1 - Ramp(phase, 0.7, 0.1)), Peak(phase, 0.12, 0.12));
}

void RuntimeTutorialHandGuide::ApplyVisualState(double press, double pulse) const {
  if (!_hand || !_pulse || !_touchAccent) return;

  _hand->SetSprite(press > 0.55 && _pressedHand ? _pressedHand : _idleHand);
  _hand->GetNode().SetLocalScale(1 - 0.06 * press);
  _hand->GetRect().SetAnchoredPosition(HandPosition + Vec2(0, 5 * press));
  _pulse->SetAlpha(0.18 + 0.54 * pulse);
  _pulse->GetNode().SetLocalScale(0.72 + 0.4 * pulse);
  // The accent switches on once the pulse passes 0.3 instead of fading in from nothing; for a tap
  // that is from phase 0.072 to 0.408.
  _touchAccent->SetAlpha(pulse > 0.3 ? pulse : 0);
}

}  // namespace cindervale::ui
