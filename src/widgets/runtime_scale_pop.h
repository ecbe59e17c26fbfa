#pragma once

#include "engine/scene/node.h"
#include "widgets/layer.h"

namespace cindervale::ui {

/// A short swell of a node's scale, in real time. It removes itself when it is done.
class RuntimeScalePop final : public Component {
 public:
  static constexpr double ExpandDuration = 0.09;
  static constexpr double SettleDuration = 0.14;
  static constexpr double PeakScale = 1.08;
  static constexpr double Duration = 0.23;

  /// Null does nothing.
  static void Play(Node* target);
  void Restart(Node* target);

 private:
  void OnUpdate() override;
  void OnDisable() override { Rest(); }
  void Rest() const;

  Handle<Node> _target;
  Vec3 _restingScale{1};
  double _elapsed = 0;
  bool _spent = false;
};

}  // namespace cindervale::ui
