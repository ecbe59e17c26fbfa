/*
 * Turns shots, weapon draws, footsteps and toast colours into effect ids, volumes and pitches, and
 * passes them on to one shared service. Initialize has to supply that service; without it,
 * requests to play fall away. The only other shared state is the frame in which a toast cue was
 * last silenced.
 */
#include "world/audio/game_audio.h"

#include <cmath>
#include <cstdint>

#include "content/shared/enums.h"
#include "engine/core/color.h"
#include "engine/core/time.h"
#include "engine/scene/node.h"
#include "world/audio/game_audio_service.h"

namespace cindervale::world {
namespace {

constexpr float LowestGradePitch = 1.06f;
constexpr float PitchDropPerGrade = 0.035f;
constexpr float DroneVolume = 0.75f;
constexpr float DronePitch = 1.22f;
constexpr int FootstepKinds = 5;

struct ToastCue {
  int r, g, b;
  Sfx cue;
};

// Allowed on each channel by itself, about 30 steps out of 255. Of the colours below only the last
// two have ranges that overlap, and they share a cue, so the order of rows does not matter. Rows
// with different cues must stay further apart, or the first match wins.
constexpr float ToastColorTolerance = 0.12f;
constexpr ToastCue ToastCues[] = {
    {0xFB, 0x71, 0x85, Sfx::Denied}, {0xFB, 0xBF, 0x24, Sfx::Warning}, {0x72, 0xE4, 0x66, Sfx::Confirm},
    {0x67, 0xE8, 0xF9, Sfx::Reward}, {0xC9, 0x67, 0xD8, Sfx::Reward},  {0xC0, 0x84, 0xFC, Sfx::Reward},
};

constexpr std::int64_t NoFrame = -1;

Handle<GameAudioService> service;
std::int64_t suppressToastCueFrame = NoFrame;

struct GunVoice {
  WeaponKind id;
  Sfx sound;
};
constexpr GunVoice GunVoices[] = {
    {WeaponKind::Single, Sfx::FireSingle},
    {WeaponKind::Shotgun, Sfx::FireShotgun},
    {WeaponKind::Piercing, Sfx::FirePiercing},
    {WeaponKind::Explosive, Sfx::FireExplosive},
};
static_assert(OneRowPerValue<WeaponKind>(GunVoices), "GunVoices: a gun's sound for each weapon kind");

consteval bool EachGunSoundsAsItself() {
  for (const GunVoice& voice : GunVoices) {
    for (const GunVoice& other : GunVoices) {
      if (&voice != &other && voice.sound == other.sound) return false;
    }
  }
  return true;
}
static_assert(EachGunSoundsAsItself(), "GunVoices: each kind's gun has a voice of its own");

Sfx DrawSound(WeaponGrade grade) {
  if (grade == WeaponGrade::S) return Sfx::WeaponDrawnHigh;
  return grade == WeaponGrade::B || grade == WeaponGrade::A ? Sfx::WeaponDrawnMid : Sfx::WeaponDrawnLow;
}

}  // namespace

void GameAudio::Initialize(Node* host) {
  if (!host) return;
  // GetOrAdd picks up a service already on the host, as after ResetStatics, where a plain add
  // would leave two. Initializing that one again does nothing.
  if (!service) service = host->GetOrAdd<GameAudioService>();
  service->Initialize();
}

void GameAudio::ResetStatics() {
  service = nullptr;
  suppressToastCueFrame = NoFrame;
}

GameAudioService* GameAudio::Service() { return service.Get(); }

void GameAudio::ApplySettings() {
  if (service) service->ApplySettings();
}

void GameAudio::Play(Sfx id, float volumeScale) { PlayDelayed(id, 0, volumeScale); }

void GameAudio::PlayDelayed(Sfx id, float delaySeconds, float volumeScale) {
  PlayOn(service.Get(), id, volumeScale, delaySeconds);
}

Sfx GameAudio::FireSound(WeaponKind kind) { return RowFor(GunVoices, kind, WeaponKind::Single).sound; }

void GameAudio::PlayFire(WeaponKind kind, WeaponGrade grade, bool drone) {
  if (!service) return;
  // A grade with the value 2 gives 1.06 - 2 * 0.035 = 0.99, and from the drone 0.99 * 1.22, about
  // 1.21. The service is called directly because Play takes no pitch.
  const float pitch = LowestGradePitch - PitchDropPerGrade * static_cast<float>(grade);
  service->Play(FireSound(kind), drone ? DroneVolume : 1, drone ? pitch * DronePitch : pitch, 0);
}

void GameAudio::PlayWeaponDrawn(WeaponGrade grade, float delaySeconds) { PlayDelayed(DrawSound(grade), delaySeconds); }

void GameAudio::PlayFootstep(int stageCycleIndex) {
  // The five footstep effects must follow one another in Sfx, starting with FootstepGrass. The
  // remainder keeps its sign, so 7 gives 2 and -3 gives 3; taking it before abs also keeps the
  // lowest int from overflowing.
  Play(static_cast<Sfx>(static_cast<int>(Sfx::FootstepGrass) + std::abs(stageCycleIndex % FootstepKinds)));
}

void GameAudio::PlayBgm(BgmTrack track) {
  if (service) service->PlayBgm(track);
}

void GameAudio::SetBgmDuck(bool ducked) {
  if (service) service->SetDuck(ducked);
}

void GameAudio::SetBgmPausedForExternalUi(bool paused) {
  if (service) service->SetExternalPause(paused);
}

void GameAudio::SuppressNextToastCue() { suppressToastCueFrame = Time::Frame(); }

void GameAudio::PlayToastCue(const Color& color) {
  // The mark counts only in the frame that set it, so one that no toast uses lapses by itself. The
  // first toast clears it, and a second one in the same frame is heard.
  if (suppressToastCueFrame == Time::Frame()) {
    suppressToastCueFrame = NoFrame;
  } else if (const auto cue = ClassifyToastColor(color)) {
    Play(*cue);
  }
}

std::optional<Sfx> GameAudio::ClassifyToastColor(const Color& color) {
  for (const auto& [r, g, b, cue] : ToastCues) {
    if (Near(color, r, g, b, ToastColorTolerance)) return cue;
  }
  return std::nullopt;
}

bool GameAudio::Near(const Color& color, int r, int g, int b, float tolerance) {
  const auto near = [tolerance](float channel, int reference) {
    return std::abs(channel - static_cast<float>(reference) / 255) <= tolerance;
  };
  return near(color.r, r) && near(color.g, g) && near(color.b, b);
}

void PlayOn(GameAudioService* service, Sfx id, float volumeScale, float delaySeconds) {
  if (service) service->Play(id, volumeScale, 1, delaySeconds);
}

}  // namespace cindervale::world
