#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>

#include "platform/audio/openal_objects.h"

namespace cindervale::platform {

/// A fixed set of voices for effects. A clip is decoded when it is first played and kept from then on.
class OneShotVoices {
 public:
  /// With every voice busy, the one nearest its end gives way, so gunfire never cuts a jingle short.
  void Play(const std::shared_ptr<const AudioClip>& clip, float gain, float pitch);

 private:
  struct Voice {
    AlSource source;
    const AudioClip* clip = nullptr;

    std::int64_t FramesLeft() const;
  };

  static constexpr int VoiceCount = 32;

  const AlBuffer& BufferOf(const std::shared_ptr<const AudioClip>& clip);
  Voice& TakeVoice();

  std::map<std::shared_ptr<const AudioClip>, AlBuffer> _buffers;
  std::array<Voice, VoiceCount> _voices;
};

}  // namespace cindervale::platform
