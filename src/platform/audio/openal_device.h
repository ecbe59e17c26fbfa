#pragma once

#include <memory>
#include <vector>

#include "engine/audio/audio_device.h"
#include "platform/layer.h"

namespace cindervale::platform {

/// The system's default sound output. Keep it for as long as the game runs; it needs no call each frame.
/// Null, with a line in the log, when there is none.
std::unique_ptr<AudioDevice> OpenSoundDevice();

/// The same mixer playing into memory, where time passes only as it is rendered.
class LoopbackSoundDevice {
 public:
  static constexpr int SampleRate = 44100;

  /// Throws if OpenAL cannot render into memory.
  LoopbackSoundDevice();
  ~LoopbackSoundDevice();

  /// The next `frames` of the output, left and right interleaved.
  std::vector<float> Render(int frames);

 private:
  std::unique_ptr<class OpenAlDevice> _device;
};

}  // namespace cindervale::platform
