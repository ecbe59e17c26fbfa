#pragma once

#include <optional>

#include "world/audio/sound_ids.h"

namespace cindervale::engine {
class Node;
struct Color;
}  // namespace cindervale::engine

namespace cindervale::content {
enum class WeaponKind : int;
enum class WeaponGrade : int;
}  // namespace cindervale::content

namespace cindervale::world {

class GameAudioService;

/// Every sound of the game. Safe to call at any time: without a live service nothing happens. Effects that come too
/// often are dropped, so callers ask freely. All timing is in unscaled seconds.
class GameAudio {
 public:
  GameAudio() = delete;

  /// Puts the service on `host`, where it lives as long as the node, unless one is live already. Null does nothing.
  static void Initialize(engine::Node* host);
  static void Initialize(engine::Node& host) { Initialize(&host); }
  static void ResetStatics();
  /// The live service, for whoever hands it on to what it makes; null without one.
  static GameAudioService* Service();

  /// Reads the player's music and effect switches again.
  static void ApplySettings();

  static void Play(Sfx id, float volumeScale = 1.0f);
  static void PlayDelayed(Sfx id, float delaySeconds, float volumeScale = 1.0f);
  /// Better grades sound deeper; the drone's gun sounds smaller.
  static void PlayFire(content::WeaponKind kind, content::WeaponGrade grade, bool drone);
  /// The effect that a gun of this kind fires with. A kind that there is not sounds like the single shot.
  static Sfx FireSound(content::WeaponKind kind);
  static void PlayWeaponDrawn(content::WeaponGrade grade, float delaySeconds);
  static void PlayFootstep(int stageCycleIndex);

  /// Crossfades to `track`; `None` fades out. Asking for the current track does nothing.
  static void PlayBgm(BgmTrack track);
  static void SetBgmDuck(bool ducked);
  /// Holds the music where it is while something else, such as an ad, has the speakers.
  static void SetBgmPausedForExternalUi(bool paused);

  /// Silences one toast cue of this frame, for an action that has played a sound of its own.
  static void SuppressNextToastCue();
  static void PlayToastCue(const engine::Color& color);
  /// The cue that a toast of this colour gets, if any.
  static std::optional<Sfx> ClassifyToastColor(const engine::Color& color);
  /// Whether each channel is within `tolerance` of a reference given in 0..255. Alpha is ignored.
  static bool Near(const engine::Color& color, int r, int g, int b, float tolerance);
};

/// As `GameAudio::PlayDelayed`, on a service that the caller was given. Nothing without one.
void PlayOn(GameAudioService* service, Sfx id, float volumeScale = 1.0f, float delaySeconds = 0);

}  // namespace cindervale::world
