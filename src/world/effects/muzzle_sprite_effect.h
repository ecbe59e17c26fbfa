#pragma once

#include "engine/core/curve.h"
#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "world/effects/effect_surroundings.h"

namespace cindervale::engine {
class Camera;
class MeshRenderer;
}  // namespace cindervale::engine

namespace cindervale::world {

/// A flipbook on a quad that swells and shrinks once, in game time. The quad's material picks its cell by
/// "_FrameIndex". However slow the game runs, every cell is shown for at least one frame.
class MuzzleSpriteEffect final : public Component {
 public:
  /// Null stands for the node's own renderer and the node itself.
  void Configure(MeshRenderer* targetRenderer, Node* visual, double duration, const Vec2& peakSize,
                 Curve scaleOverLifetime, const Vec2& randomRollDegrees, bool faceCamera);
  /// Faces the surroundings' camera, if it is to face one, and draws its roll from their random source.
  void Play(const EffectSurroundings& around);
  void Stop();

  double Duration() const;
  bool IsPlaying() const { return _playing; }

  void Describe(Fields& fields) override;

 private:
  void OnWake() override;
  void OnUpdate() override;
  void OnLateUpdate() override;

  void ResolveReferences();
  void ShowFrame(int frame);
  void ApplyVisual(double normalizedTime);

  Handle<MeshRenderer> _targetRenderer;
  Handle<Node> _visual;
  double _duration = 0.065;
  Vec2 _peakSize{0.24, 0.24};
  /// Without keys the quad shrinks evenly from its peak.
  Curve _scaleOverLifetime{{{0, 0.2}, {0.18, 1}, {0.72, 0.86}, {1, 0}}};
  int _columns = 2;
  int _rows = 2;
  int _frameCount = 4;
  Vec2 _randomRollDegrees{-8, 8};
  bool _faceCamera = true;

  Handle<Camera> _camera;
  double _elapsed = 0;
  double _rollDegrees = 0;
  int _currentFrame = -1;
  bool _playing = false;
};

}  // namespace cindervale::world
