/*
 * Wraps a stb_vorbis stream over encoded bytes held in memory. The reading methods share its
 * position, so each goes on where the last one stopped.
 */
#include "engine/audio/audio_decoder.h"

#include <array>

#define STB_VORBIS_HEADER_ONLY
#include <stb/stb_vorbis.h>

#include "engine/core/errors.h"
#include "engine/core/saturate.h"

namespace cindervale::engine {

AudioDecoder::AudioDecoder(std::string_view encoded)
    : _vorbis(stb_vorbis_open_memory(reinterpret_cast<const unsigned char*>(encoded.data()),
                                     SaturatingCast<int>(encoded.size()), nullptr, nullptr),
              &stb_vorbis_close) {
  // The deleter is not run for a null pointer, so throwing here is enough.
  if (!_vorbis) throw FormatError("it holds no Vorbis sound");
}

int AudioDecoder::Channels() const { return stb_vorbis_get_info(_vorbis.get()).channels; }

int AudioDecoder::SampleRate() const { return static_cast<int>(stb_vorbis_get_info(_vorbis.get()).sample_rate); }

std::size_t AudioDecoder::Read(std::span<std::int16_t> samples) {
  const int channels = Channels();
  const int room = SaturatingCast<int>(samples.size());
  // The library takes the room in samples of all channels but returns samples per channel, hence
  // the factor: 100 stereo frames count as 200.
  return stb_vorbis_get_samples_short_interleaved(_vorbis.get(), channels, samples.data(), room) * channels;
}

std::size_t AudioDecoder::ReadLooping(std::span<std::int16_t> samples) {
  std::size_t written = Read(samples);
  while (written < samples.size()) {
    stb_vorbis_seek_start(_vorbis.get());
    const std::size_t more = Read(samples.subspan(written));
    // Ends the loop when even a rewound stream yields nothing, as with an empty sound or room for
    // less than one frame.
    if (more == 0) break;
    written += more;
  }
  return written;
}

std::vector<std::int16_t> AudioDecoder::ReadToEnd() {
  std::vector<std::int16_t> samples;
  std::array<std::int16_t, 4096> chunk;
  while (const std::size_t count = Read(chunk)) samples.insert(samples.end(), chunk.begin(), chunk.begin() + count);
  return samples;
}

}  // namespace cindervale::engine
