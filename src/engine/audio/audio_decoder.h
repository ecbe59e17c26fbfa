#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

struct stb_vorbis;

namespace cindervale::engine {

/// Turns Ogg Vorbis into 16-bit samples with the channels interleaved.
class AudioDecoder {
 public:
  /// `encoded` must outlive the decoder. Throws `FormatError` if it is not Vorbis.
  explicit AudioDecoder(std::string_view encoded);

  int Channels() const;
  int SampleRate() const;

  /// Returns how many samples it wrote, which is fewer than there is room for only at the end of the sound.
  std::size_t Read(std::span<std::int16_t> samples);
  /// As `Read`, but the end runs straight on into the beginning.
  std::size_t ReadLooping(std::span<std::int16_t> samples);
  std::vector<std::int16_t> ReadToEnd();

 private:
  std::unique_ptr<stb_vorbis, void (*)(stb_vorbis*)> _vorbis;
};

}  // namespace cindervale::engine
