/*
 * Plays a flipbook once: Play resets the clock, draws a roll and shows the first cell, updates
 * advance cell and size, and Stop hides the quad and switches the component off. The late update
 * turns the quad to the camera, while without facing the roll is applied together with the size.
 * Waking ends in Stop, so the node must have woken before Play, or waking would cut the playback
 * short.
 */
#include "world/effects/muzzle_sprite_effect.h"

#include "engine/core/saturate.h"
#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/fields.h"

namespace cindervale::world {
namespace {

constexpr double MinimumDuration = 0.01;
const PropertyId FrameIndexId{"_FrameIndex"};

}  // namespace

void MuzzleSpriteEffect::Configure(MeshRenderer* targetRenderer, Node* visual, double duration, const Vec2& peakSize,
                                   Curve scaleOverLifetime, const Vec2& randomRollDegrees, bool faceCamera) {
  _targetRenderer = targetRenderer;
  _visual = visual;
  _duration = duration;
  _peakSize = peakSize;
  _scaleOverLifetime = std::move(scaleOverLifetime);
  _randomRollDegrees = randomRollDegrees;
  _faceCamera = faceCamera;
}

void MuzzleSpriteEffect::Play(const EffectSurroundings& around) {
  ResolveReferences();
  if (!_targetRenderer) return;

  _elapsed = 0;
  _rollDegrees = around.random->Range(_randomRollDegrees.x, _randomRollDegrees.y);
  _camera = _faceCamera ? around.camera : nullptr;
  _playing = true;
  SetEnabled(true);
  _targetRenderer->SetEnabled(true);
  ShowFrame(0);
  ApplyVisual(0);
}

void MuzzleSpriteEffect::Stop() {
  _playing = false;
  if (_targetRenderer) _targetRenderer->SetEnabled(false);
  if (_visual) _visual->SetLocalScale(0.0);
  SetEnabled(false);
}

// Kept above zero because OnUpdate divides by it.
double MuzzleSpriteEffect::Duration() const { return std::max(MinimumDuration, _duration); }

void MuzzleSpriteEffect::Describe(Fields& fields) {
  fields("targetRenderer", _targetRenderer)("visual", _visual)("duration", _duration)("peakSize", _peakSize);
  fields("scaleOverLifetime", _scaleOverLifetime)("columns", _columns)("rows", _rows)("frameCount", _frameCount);
  fields("randomRollDegrees", _randomRollDegrees)("faceCamera", _faceCamera);
}

void MuzzleSpriteEffect::OnWake() {
  ResolveReferences();
  Stop();
}

void MuzzleSpriteEffect::OnUpdate() {
  if (!_playing) return;

  const int lastFrame = _frameCount - 1;
  // Read before the cell advances, so the last cell gets a frame of its own before Stop can hide
  // it.
  const bool wasOnLastFrame = _currentFrame >= lastFrame;
  _elapsed += std::max(0.0, Time::Delta());
  const double time = Clamp01(_elapsed / Duration());

  // Moves on by at most one cell an update. With 4 cells and a leap from cell 0 to time 1, three
  // updates show cells 1, 2 and 3 and the fourth stops; on cell 1 the size is held at time 0.375
  // or earlier.
  if (_currentFrame < std::min(lastFrame, FloorToInt(time * _frameCount))) ShowFrame(_currentFrame + 1);
  // While the flipbook lags behind the clock the size waits for it, or its last cells would be shown shrunk to nothing.
  ApplyVisual(std::min(time, (_currentFrame + 0.5) / _frameCount));
  if (wasOnLastFrame && time >= 1) Stop();
}

void MuzzleSpriteEffect::OnLateUpdate() {
  if (!_playing || !_faceCamera || !_visual) return;

  // Without a usable camera the quad keeps the rotation it last had.
  if (_camera && _camera->IsActiveAndEnabled())
    _visual->SetRotation(_camera->GetNode().Rotation() * Euler(0, 0, _rollDegrees));
}

void MuzzleSpriteEffect::ResolveReferences() {
  if (!_visual) _visual = GetNode();
  if (!_targetRenderer) _targetRenderer = GetNode().Get<MeshRenderer>();
  _columns = std::max(1, _columns);
  _rows = std::max(1, _rows);
  // Relies on the two raised counts above: with zero columns the upper limit would fall below 1,
  // which std::clamp does not allow.
  _frameCount = std::clamp(_frameCount, 1, SaturatingMultiply(_columns, _rows));
}

void MuzzleSpriteEffect::ShowFrame(int frame) {
  if (frame == _currentFrame) return;
  _currentFrame = frame;
  if (_targetRenderer) _targetRenderer->Properties().SetFloat(FrameIndexId, frame);
}

void MuzzleSpriteEffect::ApplyVisual(double normalizedTime) {
  if (!_visual) return;

  const double scale =
      _scaleOverLifetime.keys.empty() ? 1 - normalizedTime : std::max(0.0, _scaleOverLifetime.Evaluate(normalizedTime));
  _visual->SetLocalScale(Vec3(_peakSize * scale, 1));
  if (!_faceCamera) _visual->SetLocalRotation(Euler(0, 0, _rollDegrees));
}

}  // namespace cindervale::world
