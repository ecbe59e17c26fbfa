/*
 * Loads a compressed sound and vets it before a clip can exist. LoadResource turns a format
 * failure into a logged null, while the constructor lets it through.
 */
#include "engine/audio/audio_clip.h"

#include "engine/audio/audio_decoder.h"
#include "engine/audio/ogg_pages.h"
#include "engine/core/errors.h"
#include "engine/core/log.h"
#include "engine/io/resources.h"

namespace cindervale::engine {

std::shared_ptr<AudioClip> AudioClip::LoadResource(std::string_view path) {
  auto bytes = Resources::ReadBytes(path, ".ogg");
  if (!bytes) return nullptr;
  try {
    return std::make_shared<AudioClip>(std::string(path), *std::move(bytes));
  } catch (const FormatError& error) {
    Log::Error(std::string(path) + ".ogg: " + error.what());
    return nullptr;
  }
}

AudioClip::AudioClip(std::string name, std::string encoded) : _name(std::move(name)), _encoded(std::move(encoded)) {
  // Runs ahead of the decoder, so damage is reported as such, and also yields the length.
  _frames = CheckOggPages(_encoded);
  const AudioDecoder decoder(_encoded);
  _channels = decoder.Channels();
  _sampleRate = decoder.SampleRate();
  if (_channels > 2) throw FormatError("the sound has more than two channels");
  // A positive rate also keeps Seconds from dividing by zero.
  if (_frames <= 0 || _sampleRate <= 0) throw FormatError("the sound is empty");
}

}  // namespace cindervale::engine
