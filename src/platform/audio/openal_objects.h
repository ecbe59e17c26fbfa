#pragma once

#include <cstdint>
#include <span>

#include <AL/al.h>

#include "engine/audio/audio_clip.h"
#include "platform/layer.h"

namespace cindervale::platform {

/// Samples held by OpenAL. It must outlive every source that it is attached or queued to.
class AlBuffer {
 public:
  AlBuffer() { alGenBuffers(1, &_name); }
  ~AlBuffer() { alDeleteBuffers(1, &_name); }
  AlBuffer(const AlBuffer&) = delete;
  AlBuffer& operator=(const AlBuffer&) = delete;

  ALuint Name() const { return _name; }
  /// The samples are in the format of `clip`.
  void Fill(const AudioClip& clip, std::span<const std::int16_t> samples);

 private:
  ALuint _name = 0;
};

/// One voice, heard from straight ahead; stereo goes to the speakers as it was mixed.
class AlSource {
 public:
  AlSource();
  ~AlSource() { alDeleteSources(1, &_name); }
  AlSource(const AlSource&) = delete;
  AlSource& operator=(const AlSource&) = delete;

  ALuint Name() const { return _name; }
  ALint Get(ALenum property) const;
  bool IsPlaying() const { return Get(AL_SOURCE_STATE) == AL_PLAYING; }

 private:
  ALuint _name = 0;
};

}  // namespace cindervale::platform
