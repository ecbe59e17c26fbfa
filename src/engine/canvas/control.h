#pragma once

#include "engine/canvas/graphic.h"
#include "engine/canvas/pointer_events.h"

namespace cindervale::engine {

/// What a control multiplies its graphic by in each state.
struct ControlTints {
  Color normal = Color::White;
  Color highlighted{0.96f, 0.96f, 0.96f, 1};
  Color pressed{0.78f, 0.78f, 0.78f, 1};
  Color selected = Color::White;
  Color disabled{0.78f, 0.78f, 0.78f, 0.5f};
  float multiplier = 1;
  /// Real seconds.
  double fadeSeconds = 0.1;

  void Describe(Fields& fields);
};

/// Something a player can press and select, which tints a graphic to show it. An override of any of its handlers or
/// callbacks must call the one it overrides.
class Control : public Widget, public PressHandler, public HoverHandler, public SelectionHandler {
 public:
  /// Its own flag, and those of the fade groups around it.
  bool IsInteractable() const;
  bool IsInteractableSelf() const { return _interactable; }
  void SetInteractable(bool interactable);

  /// The graphic on its own node unless another was set.
  Graphic* TargetGraphic() const;
  void SetTargetGraphic(Graphic* graphic);
  const ControlTints& Tints() const { return _tints; }
  void SetTints(const ControlTints& tints);

  void Select();

  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;
  void OnPointerEnter(const PointerEvent& event) override;
  void OnPointerExit(const PointerEvent& event) override;
  void OnSelect() override;
  void OnDeselect() override;

  void Describe(Fields& fields) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class FadeGroup;

  void SetState(bool& flag, bool value);
  Color WantedTint() const;
  void Retint();
  void SnapTint(Color tint);
  Routine FadeTint(Color from, Color to);

  bool _interactable = true;
  Handle<Graphic> _target;
  ControlTints _tints;
  bool _pressed = false;
  bool _hovered = false;
  bool _selected = false;
  Color _tintGoal = Color::White;
  std::int64_t _enabledFrame = 0;
  RoutineId _fade;
};

}  // namespace cindervale::engine
