#pragma once

#include <memory>
#include <string_view>

#include "engine/canvas/fade_group.h"
#include "engine/canvas/image.h"
#include "ui/screen/layer.h"

namespace cindervale::ui {

/// A pointing hand that taps, drops onto or drags across the screen, over and over, in real time. It takes no hits.
class RuntimeTutorialHandGuide final : public Widget {
 public:
  static constexpr std::string_view RootName = "TutorialHandGuide";
  static constexpr std::string_view DragRootName = "TutorialDragHandGuide";

  /// Each puts a hidden guide under the rectangle, or takes over the one that is there. Null for null.
  static RuntimeTutorialHandGuide* Attach(CanvasRect* target);
  static RuntimeTutorialHandGuide* AttachDropIn(CanvasRect* target);
  static RuntimeTutorialHandGuide* AttachDrag(CanvasRect* overlayParent);

  /// A drag guide is transparent while it lacks either.
  void SetDragTargets(CanvasRect* source, CanvasRect* destination);
  /// Appearing plays a cue and starts the cycle over.
  void SetVisible(bool visible);

 private:
  enum class Gesture : int { Tap, DropIn, Drag };

  static RuntimeTutorialHandGuide* AttachAs(Gesture gesture, CanvasRect* parent);

  void OnWake() override { Build(); }
  void OnEnable() override;
  void OnUpdate() override;

  void Build();
  Image& BuildLayer(std::string_view name, std::shared_ptr<Sprite> sprite, const Vec2& size, const Vec2& position);
  double CycleLength() const;

  /// `phase` runs from 0 to 1 over a cycle.
  void ApplyFrame(double phase) const;
  void ApplyTapFrame(double phase) const;
  void ApplyDropInFrame(double phase) const;
  void ApplyDragFrame(double phase) const;
  void ApplyVisualState(double press, double pulse) const;

  Gesture _gesture = Gesture::Tap;
  Handle<Image> _hand, _pulse, _touchAccent;
  Handle<FadeGroup> _group;
  std::shared_ptr<Sprite> _idleHand, _pressedHand;
  double _cycleTime = 0;
  Handle<CanvasRect> _dragSource, _dragDestination;
};

}  // namespace cindervale::ui
