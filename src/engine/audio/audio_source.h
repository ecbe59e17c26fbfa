#pragma once

#include <memory>

#include "engine/audio/audio_device.h"
#include "engine/scene/component.h"

namespace cindervale::engine {

/// A flat, placeless source of sound: it loops its clip, and plays any number of one-shots over it.
/// It is silent until told to play, stops when disabled, and answers the same with or without a device.
class AudioSource final : public Component {
 public:
  const std::shared_ptr<const AudioClip>& Clip() const { return _clip; }
  /// Stops the loop, even for the same clip. Null leaves the source without one.
  void SetClip(std::shared_ptr<const AudioClip> clip);

  float Volume() const { return _volume; }
  /// Clamped to 0..1. The loop follows at once; one-shots keep the volume they began with.
  void SetVolume(float volume);
  /// For the one-shots to come; those that already sound keep theirs.
  void SetPitch(float pitch) { _pitch = pitch; }

  /// False while paused. One-shots do not count.
  bool IsPlaying() const { return _state == State::Playing; }
  /// Loops the clip from its beginning.
  void Play();
  void Pause();
  /// Goes on from where `Pause` left off; nothing unless paused.
  void Resume();
  void Stop();

  /// Once begun, it rings out whatever becomes of the source.
  void PlayOneShot(const std::shared_ptr<const AudioClip>& clip, float volumeScale);

 protected:
  void OnDisable() override { Stop(); }

 private:
  enum class State : int { Stopped, Playing, Paused };

  void SetPaused(bool paused);

  std::shared_ptr<const AudioClip> _clip;
  AudioDevice::LoopId _loop = 0;
  State _state = State::Stopped;
  float _volume = 1;
  float _pitch = 1;
};

}  // namespace cindervale::engine
