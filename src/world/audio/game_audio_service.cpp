/*
 * Plays effects on a ring of sources and music on a pair that swap roles at each change of track.
 * An effect may first wait in the delay queue, and must then pass its own minimum interval, the
 * cap for the frame and the choice of a clip. Each update releases the delayed effects that are
 * due and moves the music volumes. Initialize makes the sources, and requests to play before it
 * are ignored.
 */
#include "world/audio/game_audio_service.h"

#include <algorithm>
#include <string>
#include <utility>

#include "content/local_save_service.h"
#include "engine/audio/audio_clip.h"
#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/core/math.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/io/resources.h"
#include "engine/scene/node.h"

namespace cindervale::world {
namespace {

constexpr double BgmVolumePerSecond = 1.5;

std::shared_ptr<const AudioClip> LoadClip(std::string_view kind, std::string_view folder, std::string_view name) {
  const std::string path = std::string(folder).append(name);
  auto clip = Resources::Find<AudioClip>(path);
  if (!clip) Log::Missing(Format("[GameAudio] Missing {0} clip Resources/{1}", kind, path));
  return clip;
}

}  // namespace

void GameAudioService::Initialize() {
  if (_initialized) return;
  _initialized = true;
  BuildSfxTable();
  for (auto& source : _sfxSources) source = CreateSource();
  for (auto& source : _bgmSources) {
    source = CreateSource();
    source->SetVolume(0);
  }
  ApplySettings();
}

void GameAudioService::BuildSfxTable() {
  _sfx.clear();
  for (const SfxRow& row : SfxTable()) _sfx.insert_or_assign(row.Id, SfxDefinition{row});
}

AudioSource& GameAudioService::CreateSource() { return GetNode().Add<AudioSource>(); }

void GameAudioService::ApplySettings() {
  // Without save data both music and effects are on.
  const PlayerProgress* progress = LocalSaveService::HasData() ? &LocalSaveService::Data() : nullptr;
  _bgmEnabled = !progress || progress->BgmEnabled;
  _sfxEnabled = !progress || progress->SfxEnabled;
  RefreshBgmPlayback();
}

void GameAudioService::OnUpdate() {
  if (!_initialized) return;
  UpdateDelayedPlays();
  UpdateBgmMix();
}

void GameAudioService::Play(Sfx id, float volumeScale, float pitchScale, float delay) {
  if (!_initialized || !_sfxEnabled) return;
  if (delay > 0) {
    // Interval and frame cap are checked when the effect falls due, not now.
    _delayed.push_back({id, Time::UnscaledNow() + delay, volumeScale, pitchScale});
  } else {
    PlayNow(id, volumeScale, pitchScale);
  }
}

void GameAudioService::PlayNow(Sfx id, float volumeScale, float pitchScale) {
  const auto found = _sfx.find(id);
  if (found == _sfx.end()) return;
  SfxDefinition& definition = found->second;

  const double now = Time::UnscaledNow();
  // A dropped request leaves LastPlayTime alone, so constant asking cannot push the next play
  // further and further away.
  if (now - definition.LastPlayTime < definition.MinInterval) return;
  // The exchange stores this frame and hands back the frame of the previous request to get this
  // far, so the count restarts once per frame.
  if (std::exchange(_oneShotFrame, Time::Frame()) != Time::Frame()) _oneShotsThisFrame = 0;
  if (_oneShotsThisFrame >= MaxOneShotsPerFrame) return;

  const ClipPtr clip = ResolveClip(definition);
  // Leaves before the bookkeeping, so a missing clip uses up neither the interval nor a place
  // under the cap.
  if (!clip) return;
  definition.LastPlayTime = now;
  ++_oneShotsThisFrame;

  AudioSource& source = *_sfxSources[_nextSfxSource];
  _nextSfxSource = (_nextSfxSource + 1) % SfxSourceCount;
  source.SetPitch(Random::Range(definition.PitchMin, definition.PitchMax) * pitchScale);
  source.PlayOneShot(clip, std::clamp(definition.Volume * volumeScale * SfxMasterVolume, 0.0f, 1.0f));
}

GameAudioService::ClipPtr GameAudioService::ResolveClip(SfxDefinition& definition) {
  // Clips load on first use. One that is missing is kept as a null entry, so it is not looked up
  // and logged again at every play.
  if (definition.Loaded.empty()) {
    for (const std::string_view name : definition.Clips()) {
      definition.Loaded.push_back(LoadClip("SFX", SfxFolder, name));
    }
  }
  const int count = static_cast<int>(definition.Loaded.size());
  if (count == 0) return nullptr;
  if (count == 1) return definition.Loaded.front();

  // Drawing from one fewer and stepping over the last keeps a variant from following itself.
  const int drawn = Random::Range(0, count - 1);
  // With three variants and 1 played last, the draw is 0 or 1 and becomes 0 or 2.
  definition.LastVariant = drawn >= definition.LastVariant ? drawn + 1 : drawn;
  return definition.Loaded[definition.LastVariant];
}

void GameAudioService::UpdateDelayedPlays() {
  // Runs backwards so that erasing an entry shifts only those already visited. The entry is copied
  // first because it is used after the erase. With effects switched off, due entries are still
  // removed, but silently.
  for (auto i = std::ssize(_delayed); i-- > 0;) {
    const DelayedPlay play = _delayed[i];
    if (play.Time > Time::UnscaledNow()) continue;
    _delayed.erase(_delayed.begin() + i);
    if (_sfxEnabled) PlayNow(play.Id, play.Volume, play.Pitch);
  }
}

void GameAudioService::PlayBgm(BgmTrack track) {
  if (!_initialized || track == _currentBgm) return;
  _currentBgm = track;
  // The source that was playing becomes the outgoing one. A change in the middle of a fade
  // therefore reuses the source that was still fading out.
  _activeBgmSource = 1 - _activeBgmSource;
  _crossfade = 0;

  AudioSource& incoming = *_bgmSources[_activeBgmSource];
  // A track without a row gets a null clip, so the old music fades into silence.
  incoming.SetClip(ResolveBgmClip(track));
  incoming.SetVolume(0);
  if (BgmMaySound()) incoming.Play();
}

GameAudioService::ClipPtr GameAudioService::ResolveBgmClip(BgmTrack track) {
  const auto row = std::ranges::find(BgmClips(), track, &BgmRow::Track);
  if (row == BgmClips().end()) return nullptr;
  // The entry is made before loading, so a clip that fails to load stays cached as null and is
  // reported once.
  const auto [cached, isNew] = _bgmCache.try_emplace(track);
  if (isNew) cached->second = LoadClip("BGM", BgmFolder, row->Clip);
  return cached->second;
}

void GameAudioService::SetExternalPause(bool paused) {
  _externalPause = paused;
  RefreshBgmPlayback();
}

void GameAudioService::RefreshBgmPlayback() {
  for (const auto& source : _bgmSources) {
    if (!source || !source->Clip()) continue;
    if (BgmMaySound()) {
      source->Resume();
      // Resuming carries on a paused track from where it stood; Play is for one that never
      // started, such as a track chosen while music was not allowed.
      if (!source->IsPlaying()) source->Play();
    } else {
      source->Pause();
    }
  }
}

void GameAudioService::UpdateBgmMix() {
  const double seconds = Time::UnscaledDelta();
  _crossfade = std::min(_crossfade + static_cast<float>(seconds) / BgmCrossfadeSeconds, 1.0f);
  const float target = _ducked ? BgmDuckedVolume : BgmMasterVolume;

  AudioSource& active = *_bgmSources[_activeBgmSource];
  // The active source approaches its goal at a limited rate, which also makes ducking gradual. The
  // outgoing one below follows the crossfade directly.
  active.SetVolume(static_cast<float>(MoveTowards(active.Volume(), target * _crossfade, BgmVolumePerSecond * seconds)));

  AudioSource& outgoing = *_bgmSources[1 - _activeBgmSource];
  outgoing.SetVolume(target * (1 - _crossfade));
  // Once the clip is gone, RefreshBgmPlayback skips this source and cannot start the faded track
  // again.
  if (_crossfade >= 1 && outgoing.IsPlaying()) outgoing.SetClip(nullptr);
}

}  // namespace cindervale::world
