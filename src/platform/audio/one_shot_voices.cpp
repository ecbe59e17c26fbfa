/*
 * Plays short sounds on a fixed pool of sources. Each clip has one buffer, shared by every voice
 * that plays it; Play looks that up, takes a voice and restarts its source on it.
 */
#include "platform/audio/one_shot_voices.h"

#include <algorithm>

#include "engine/audio/audio_decoder.h"

namespace cindervale::platform {

void OneShotVoices::Play(const std::shared_ptr<const AudioClip>& clip, float gain, float pitch) {
  const AlBuffer& buffer = BufferOf(clip);
  Voice& voice = TakeVoice();
  voice.clip = clip.get();

  const ALuint source = voice.source.Name();
  // OpenAL refuses to change the buffer of a source that is playing or paused.
  alSourceStop(source);
  alSourcei(source, AL_BUFFER, static_cast<ALint>(buffer.Name()));
  alSourcef(source, AL_GAIN, gain);
  alSourcef(source, AL_PITCH, pitch);
  alSourcePlay(source);
}

const AlBuffer& OneShotVoices::BufferOf(const std::shared_ptr<const AudioClip>& clip) {
  // The key shares ownership of the clip and no entry is removed, which keeps the voices' plain
  // clip pointers valid.
  const auto [entry, isNew] = _buffers.try_emplace(clip);
  if (isNew) entry->second.Fill(*clip, AudioDecoder(clip->Encoded()).ReadToEnd());
  return entry->second;
}

OneShotVoices::Voice& OneShotVoices::TakeVoice() {
  const auto idle = std::ranges::find_if(_voices, [](const Voice& voice) { return !voice.source.IsPlaying(); });
  return idle != _voices.end() ? *idle : *std::ranges::min_element(_voices, {}, &Voice::FramesLeft);
}

std::int64_t OneShotVoices::Voice::FramesLeft() const {
  return source.IsPlaying() ? clip->Frames() - source.Get(AL_SAMPLE_OFFSET) : 0;
}

}  // namespace cindervale::platform
