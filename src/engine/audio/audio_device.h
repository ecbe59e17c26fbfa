#pragma once

#include <memory>

namespace cindervale::engine {

class AudioClip;

/// Whatever makes the sound. A device is the current one for as long as it lives; without one the game runs silent.
/// Called on the main thread. A gain is linear, from 0 to 1, and a pitch is a factor of speed.
class AudioDevice {
 public:
  /// Positive and never reused. Calls with any other id do nothing.
  using LoopId = int;

  /// Null when there is none.
  static AudioDevice* Current() { return _current; }

  AudioDevice(const AudioDevice&) = delete;
  AudioDevice& operator=(const AudioDevice&) = delete;
  virtual ~AudioDevice() {
    if (_current == this) _current = nullptr;
  }

  /// Plays a short clip to its end, over whatever else sounds.
  virtual void PlayOneShot(const std::shared_ptr<const AudioClip>& clip, float gain, float pitch) = 0;

  /// Plays a clip of any length round and round, without a gap, until it is stopped.
  virtual LoopId StartLoop(const std::shared_ptr<const AudioClip>& clip, float gain) = 0;
  virtual void SetLoopGain(LoopId loop, float gain) = 0;
  virtual void SetLoopPaused(LoopId loop, bool paused) = 0;
  virtual void StopLoop(LoopId loop) = 0;

 protected:
  AudioDevice() { _current = this; }

 private:
  static inline AudioDevice* _current = nullptr;
};

}  // namespace cindervale::engine
