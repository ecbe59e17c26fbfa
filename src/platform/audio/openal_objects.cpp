#include "platform/audio/openal_objects.h"

#include <algorithm>

#include <AL/alext.h>

namespace cindervale::platform {
namespace {

/// Resamplers are ranked by quality. The default, linear, adds a fizz to coins and glass played off pitch.
constexpr ALint CubicResampler = 2;

}  // namespace

void AlBuffer::Fill(const AudioClip& clip, std::span<const std::int16_t> samples) {
  const ALenum format = clip.Channels() == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16;
  alBufferData(_name, format, samples.data(), static_cast<ALsizei>(samples.size_bytes()), clip.SampleRate());
}

AlSource::AlSource() {
  alGenSources(1, &_name);
  if (alIsExtensionPresent("AL_SOFT_direct_channels")) alSourcei(_name, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);
  if (alIsExtensionPresent("AL_SOFT_source_resampler")) {
    alSourcei(_name, AL_SOURCE_RESAMPLER_SOFT, std::min(CubicResampler, alGetInteger(AL_NUM_RESAMPLERS_SOFT) - 1));
  }
}

ALint AlSource::Get(ALenum property) const {
  ALint value = 0;
  alGetSourcei(_name, property, &value);
  return value;
}

}  // namespace cindervale::platform
