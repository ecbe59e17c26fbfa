#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_device.h"

namespace cindervale::test {

/// The sound device while it lives. It notes what it is asked to play, naming each clip without its folder.
class RecordingAudioDevice final : public engine::AudioDevice {
 public:
  using Clip = std::shared_ptr<const engine::AudioClip>;

  struct OneShot {
    std::string clip;
    float gain;
    float pitch;
  };

  struct Loop {
    std::string clip;
    float gain;
    bool paused = false;
  };

  std::vector<OneShot> oneShots;
  /// Those that have not been stopped, oldest first.
  std::map<LoopId, Loop> loops;
  int loopsStarted = 0;

  /// The clips of the one-shots since the last take.
  std::vector<std::string> TakeClips() {
    std::vector<std::string> clips;
    for (const OneShot& shot : std::exchange(oneShots, {})) clips.push_back(shot.clip);
    return clips;
  }

  void PlayOneShot(const Clip& clip, float gain, float pitch) override {
    oneShots.push_back({NameOf(clip), gain, pitch});
  }

  LoopId StartLoop(const Clip& clip, float gain) override {
    loops[++loopsStarted] = {NameOf(clip), gain};
    return loopsStarted;
  }

  void SetLoopGain(LoopId loop, float gain) override {
    if (loops.contains(loop)) loops[loop].gain = gain;
  }

  void SetLoopPaused(LoopId loop, bool paused) override {
    if (loops.contains(loop)) loops[loop].paused = paused;
  }

  void StopLoop(LoopId loop) override { loops.erase(loop); }

 private:
  static std::string NameOf(const Clip& clip) { return clip->Name().substr(clip->Name().rfind('/') + 1); }
};

}  // namespace cindervale::test
