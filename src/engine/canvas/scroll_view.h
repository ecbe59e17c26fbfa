#pragma once

#include <span>
#include <string_view>

#include "engine/canvas/canvas_rect.h"
#include "engine/canvas/pointer_events.h"

namespace cindervale::engine {

enum class ScrollAxis : int { Horizontal, Vertical };
/// Whether the content can be pulled past its ends and springs back.
enum class ScrollEnds : int { Elastic, Clamped };
std::span<const std::string_view> EnumNames(ScrollAxis);
std::span<const std::string_view> EnumNames(ScrollEnds);

/// Moves a content rectangle behind a viewport by drag, inertia and the wheel, in real time. It does not clip: give the
/// viewport a `ClipRect`, and a graphic to take the hits.
class ScrollView final : public Widget, public DragHandler, public WheelHandler {
 public:
  struct Settings {
    ScrollAxis axis = ScrollAxis::Vertical;
    ScrollEnds ends = ScrollEnds::Elastic;
    bool inertia = true;
    /// Canvas units to a notch of the wheel.
    double sensitivity = 80;
  };

  void Configure(const Settings& settings) { _settings = settings; }
  CanvasRect* Content() const { return _content.Get(); }
  void SetContent(CanvasRect* content) { _content = content; }
  /// Its own rectangle unless another was set.
  CanvasRect& Viewport() const { return _viewport ? *_viewport : GetRect(); }

  /// Along the axis: 0 shows the content's left or bottom end, 1 its right or top end.
  double NormalizedPosition() const;
  void SetNormalizedPosition(double position);
  void StopMovement() { _velocity = 0; }

  void OnGrab(const PointerEvent&) override { StopMovement(); }
  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;
  void OnWheel(const PointerEvent& event) override;

  void Describe(Fields& fields) override;

 private:
  /// The anchored positions that the content may rest at, along the axis.
  struct Travel {
    double low;
    double high;
  };

  struct Grip {
    int pointerId;
    double pointerStart;
    double contentStart;
  };

  void OnLateUpdate() override;
  void OnDisable() override;

  int Axis() const { return static_cast<int>(_settings.axis == ScrollAxis::Vertical); }
  double Position() const { return _content->AnchoredPosition()[Axis()]; }
  void MoveTo(double position);
  Travel GetTravel() const;
  void Coast(double seconds);

  Settings _settings;
  Handle<CanvasRect> _content;
  Handle<CanvasRect> _viewport;
  std::optional<Grip> _grip;
  double _velocity = 0;
  double _lastPosition = 0;
};

}  // namespace cindervale::engine
