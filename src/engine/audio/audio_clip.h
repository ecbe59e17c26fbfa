#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace cindervale::engine {

/// A mono or stereo Ogg Vorbis sound. It stays compressed; whoever plays it reads it through an `AudioDecoder`.
class AudioClip {
 public:
  /// Null when the file is absent, or broken, which is logged with the reason.
  static std::shared_ptr<AudioClip> LoadResource(std::string_view path);

  /// Throws `FormatError` unless `encoded` is whole and playable.
  AudioClip(std::string name, std::string encoded);

  const std::string& Name() const { return _name; }
  std::string_view Encoded() const { return _encoded; }
  int Channels() const { return _channels; }
  int SampleRate() const { return _sampleRate; }
  /// Its length in samples of one channel.
  std::int64_t Frames() const { return _frames; }
  double Seconds() const { return static_cast<double>(_frames) / _sampleRate; }

 private:
  std::string _name;
  std::string _encoded;
  int _channels = 0;
  int _sampleRate = 0;
  std::int64_t _frames = 0;
};

}  // namespace cindervale::engine
