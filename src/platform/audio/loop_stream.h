#pragma once

#include <array>
#include <memory>

#include "engine/audio/audio_decoder.h"
#include "platform/audio/openal_objects.h"

namespace cindervale::platform {

/// A looping clip, decoded just ahead of where it is heard: minutes of music cost half a second of samples.
class LoopStream {
 public:
  /// Starts playing.
  LoopStream(std::shared_ptr<const AudioClip> clip, float gain);

  void SetGain(float gain);
  void SetPaused(bool paused);
  /// Refills what has been played. Call it several times a second.
  void Feed();

 private:
  static constexpr int BufferCount = 6;
  static constexpr int BufferFrames = 4096;

  void QueueNextBuffer();

  std::shared_ptr<const AudioClip> _clip;
  AudioDecoder _decoder;
  std::array<AlBuffer, BufferCount> _buffers;
  AlSource _source;
  int _nextBuffer = 0;
  bool _paused = false;
};

}  // namespace cindervale::platform
