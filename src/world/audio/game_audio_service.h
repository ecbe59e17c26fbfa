#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/scene/component.h"
#include "world/audio/sound_table.h"
#include "world/layer.h"

namespace cindervale::world {

/// Owns the audio sources behind `GameAudio`, rations the effects and mixes the music, all on unscaled time.
class GameAudioService final : public Component {
 public:
  static constexpr int SfxSourceCount = 10;
  static constexpr int MaxOneShotsPerFrame = 6;
  static constexpr float SfxMasterVolume = 0.85f;
  static constexpr float BgmMasterVolume = 0.32f;
  static constexpr float BgmDuckedVolume = 0.08f;
  static constexpr float BgmCrossfadeSeconds = 0.8f;

  /// Acts only the first time. Nothing plays before it.
  void Initialize();
  /// Without a player record both switches are on. Turning effects off stops nothing that already sounds.
  void ApplySettings();
  bool SfxEnabled() const { return _sfxEnabled; }

  /// An effect that comes within its interval, or past the frame's limit, is dropped for good.
  void Play(Sfx id, float volumeScale, float pitchScale, float delay);

  void PlayBgm(BgmTrack track);
  void SetDuck(bool ducked) { _ducked = ducked; }
  void SetExternalPause(bool paused);

 protected:
  void OnUpdate() override;

 private:
  using ClipPtr = std::shared_ptr<const AudioClip>;

  struct SfxDefinition : SfxRow {
    /// Empty until the first play; a missing clip is null.
    std::vector<ClipPtr> Loaded{};
    double LastPlayTime = -10;
    int LastVariant = -1;
  };

  struct DelayedPlay {
    Sfx Id;
    double Time;
    float Volume;
    float Pitch;
  };

  void BuildSfxTable();
  AudioSource& CreateSource();

  void PlayNow(Sfx id, float volumeScale, float pitchScale);
  static ClipPtr ResolveClip(SfxDefinition& definition);
  void UpdateDelayedPlays();

  bool BgmMaySound() const { return _bgmEnabled && !_externalPause; }
  ClipPtr ResolveBgmClip(BgmTrack track);
  void RefreshBgmPlayback();
  void UpdateBgmMix();

  std::map<Sfx, SfxDefinition> _sfx;
  std::vector<DelayedPlay> _delayed;
  std::array<Handle<AudioSource>, SfxSourceCount> _sfxSources;
  int _nextSfxSource = 0;
  int _oneShotsThisFrame = 0;
  std::int64_t _oneShotFrame = -1;

  /// Remembers missing tracks too, so that each is reported once.
  std::map<BgmTrack, ClipPtr> _bgmCache;
  std::array<Handle<AudioSource>, 2> _bgmSources;
  /// The one that is fading in or playing; the other fades out.
  int _activeBgmSource = 0;
  BgmTrack _currentBgm = BgmTrack::None;
  float _crossfade = 1;

  bool _bgmEnabled = true;
  bool _sfxEnabled = true;
  bool _ducked = false;
  bool _externalPause = false;
  bool _initialized = false;
};

}  // namespace cindervale::world
