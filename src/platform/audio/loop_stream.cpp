/*
 * Plays a clip without end through a ring of buffers queued on one OpenAL source. The constructor
 * fills and queues them all and starts the source; after that Feed takes off each buffer that has
 * been played, and QueueNextBuffer decodes the next stretch into it and queues it again.
 */
#include "platform/audio/loop_stream.h"

namespace cindervale::platform {

LoopStream::LoopStream(std::shared_ptr<const AudioClip> clip, float gain)
    : _clip(std::move(clip)), _decoder(_clip->Encoded()) {
  SetGain(gain);
  for (int i = 0; i < BufferCount; ++i) QueueNextBuffer();
  alSourcePlay(_source.Name());
}

void LoopStream::SetGain(float gain) { alSourcef(_source.Name(), AL_GAIN, gain); }

void LoopStream::SetPaused(bool paused) {
  _paused = paused;
  if (paused) {
    alSourcePause(_source.Name());
  } else {
    Feed();
  }
}

void LoopStream::Feed() {
  // A source that ran dry counts even new buffers as played, so it is refilled only when it can start again.
  if (_paused) return;
  const bool wasPlaying = _source.IsPlaying();
  for (int played = _source.Get(AL_BUFFERS_PROCESSED); played > 0; --played) {
    ALuint oldest = 0;
    alSourceUnqueueBuffers(_source.Name(), 1, &oldest);
    QueueNextBuffer();
  }
  if (!wasPlaying) alSourcePlay(_source.Name());
}

void LoopStream::QueueNextBuffer() {
  std::array<std::int16_t, BufferFrames * 2> storage{};
  // Storage has room for stereo; a mono clip uses the first half.
  const auto samples = std::span(storage).first(BufferFrames * _clip->Channels());
  _decoder.ReadLooping(samples);

  // OpenAL releases buffers in the order they were queued, so the next in the ring is the one just
  // taken off.
  AlBuffer& buffer = _buffers[_nextBuffer];
  _nextBuffer = (_nextBuffer + 1) % BufferCount;
  buffer.Fill(*_clip, samples);
  const ALuint name = buffer.Name();
  alSourceQueueBuffers(_source.Name(), 1, &name);
}

}  // namespace cindervale::platform
