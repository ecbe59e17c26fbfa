/*
 * Plays effects and music through a recording device and checks what reached it: clip, gain, pitch
 * and whether a loop is paused. The fixture clears the static state, then starts the service on a
 * host node, and each test calls the service and moves the clock with Step or RunFor. One-shot
 * effects go through limits per sound and per frame, so steps between calls decide what is heard.
 * Music is a set of running loops whose gains change over time. Taking the clips also empties the
 * record, so each check covers only what came since the last one.
 */
#include "world/audio/game_audio.h"

#include <climits>
#include <set>

#include "content/local_save_service.h"
#include "content/shared/enums.h"
#include "engine/audio/audio_decoder.h"
#include "engine/core/color.h"
#include "engine/core/time.h"
#include "engine/io/resources.h"
#include "engine/scene/node.h"
#include "support/engine_fixture.h"
#include "support/recording_audio_device.h"
#include "world/audio/sound_table.h"
#include "world/layer.h"

namespace cindervale::world {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;
using testing::FloatNear;
using testing::IsEmpty;
using testing::Pair;
using testing::SizeIs;
using testing::StartsWith;

// Matches one running loop. The key in the device's map is ignored, and the gain may be off by
// 0.002 because fades advance in steps.
auto Music(const std::string& clip, float gain, bool paused = false) {
  return Pair(testing::_, FieldsAre(clip, FloatNear(gain, 0.002f), paused));
}

class GameAudioTest : public test::EngineTest {
 protected:
  // The members below are built before this body runs, so the device and the host already exist
  // when the service starts. The resets come first so that nothing carries over from the test
  // before.
  GameAudioTest() {
    GameAudio::ResetStatics();
    LocalSaveService::ResetRuntimeState();
    GameAudio::Initialize(host);
    Time::SetScale(0);  // Sound keeps its own pace.
  }

  static void Switch(bool music, bool effects) {
    // The save data has to be loaded before its switches can be written, and the change is then
    // passed on to the service.
    if (!LocalSaveService::HasData()) LocalSaveService::Load();
    LocalSaveService::Data().BgmEnabled = music;
    LocalSaveService::Data().SfxEnabled = effects;
    GameAudio::ApplySettings();
  }

  test::RecordingAudioDevice device;
  Node& host = Node::Create("Session");
};

TEST_F(GameAudioTest, EveryClipOfTheTableIsThereAndNoOtherIs) {
  std::set<std::string> effects;
  for (const SfxRow& row : SfxTable()) {
    for (const std::string_view name : row.Clips()) effects.insert(std::string(SfxFolder).append(name));
  }
  // The set is sorted and free of duplicates, so this ordered comparison fails both for a clip
  // without a file and for a file that no row uses.
  EXPECT_THAT(Resources::List("Audio/Sfx"), testing::ElementsAreArray(effects));

  std::set<std::string> paths = effects;
  for (const BgmRow& row : BgmClips()) paths.insert(std::string(BgmFolder).append(row.Clip));
  for (const std::string& path : paths) {
    const auto clip = Resources::Find<AudioClip>(path);
    ASSERT_NE(clip, nullptr) << path;
    // Decodes each clip to the end: the number of samples must be frames times channels, so a file
    // cut short is caught.
    EXPECT_EQ(std::ssize(AudioDecoder(clip->Encoded()).ReadToEnd()), clip->Frames() * clip->Channels()) << path;
    EXPECT_TRUE(effects.contains(path) ? clip->Seconds() < 4 : clip->Seconds() >= 30) << path;
  }

  // Runs one id past each end of the table. Those two must play nothing, and each id between them
  // exactly one clip.
  for (int id = -1; id <= SfxCount; ++id) {
    GameAudio::Play(static_cast<Sfx>(id));
    EXPECT_THAT(device.TakeClips(), SizeIs(id >= 0 && id < SfxCount ? 1 : 0)) << id;
    Step();
  }
}

TEST_F(GameAudioTest, TheServiceLivesWithItsHostAndCallsWithoutItDoNothing) {
  Node& other = Node::Create("Other");
  // A second start while the first host lives is ignored, so the other node gets no component.
  GameAudio::Initialize(other);
  EXPECT_THAT(other.Components(), IsEmpty());

  GameAudio::PlayBgm(BgmTrack::Main);
  host.Destroy();
  Step();
  // With the host gone, a null host and the calls after it must pass without effect. They are not
  // saved up either: after the real start below, only the new click is heard.
  GameAudio::Initialize(nullptr);
  GameAudio::ApplySettings();
  GameAudio::Play(Sfx::UiClick);
  GameAudio::PlayFire(WeaponKind::Single, WeaponGrade::D, false);
  GameAudio::PlayBgm(BgmTrack::Boss);
  GameAudio::SetBgmDuck(true);
  GameAudio::SetBgmPausedForExternalUi(false);
  EXPECT_THAT(device.oneShots, IsEmpty());
  EXPECT_THAT(device.loops, IsEmpty());

  GameAudio::Initialize(other);
  GameAudio::Play(Sfx::UiClick);
  EXPECT_THAT(device.oneShots, SizeIs(1));
}

TEST_F(GameAudioTest, AVariantNeverFollowsItselfAndAllAreUsed) {
  std::string last = "click-b";  // Nor does the first variant come first.
  std::set<std::string> heard;
  for (int i = 0; i < 60; ++i) {
    GameAudio::Play(Sfx::UiClick);
    const std::string clip = device.TakeClips().at(0);
    // The exchange hands back the previous clip and stores this one, so each play is compared with
    // the one just before it.
    EXPECT_NE(clip, std::exchange(last, clip));
    heard.insert(clip);
    Step(0.1);
  }
  EXPECT_THAT(heard, SizeIs(3));
}

TEST_F(GameAudioTest, EffectsAreRationedByIntervalAndByFrame) {
  // The hits come at 0, 0.04 and 0.05 seconds. The second is too early and is dropped; the third
  // plays because the interval still counts from the first.
  for (const double wait : {0.0, 0.04, 0.01}) {
    Step(wait);
    GameAudio::Play(Sfx::EnemyHit);
  }
  EXPECT_THAT(device.TakeClips(), SizeIs(2)) << "a dropped hit does not restart the interval";

  Step();
  // Six different effects fill the frame's allowance, so the reward, the seventh, is dropped. It
  // plays once a new frame begins.
  for (int id = 0; id < 6; ++id) GameAudio::Play(static_cast<Sfx>(id));
  GameAudio::Play(Sfx::Reward);
  EXPECT_THAT(device.TakeClips(), SizeIs(6));
  Step();
  GameAudio::Play(Sfx::Reward);
  EXPECT_THAT(device.TakeClips(), ElementsAre("handleCoins"));
}

TEST_F(GameAudioTest, ADelayedEffectMeetsTheRulesOfTheMomentItFallsDue) {
  // The two fall due 0.07 seconds apart. That is too close for the same effect, so only the first
  // sounds, with its own volume of 0.5 in the gain.
  GameAudio::PlayDelayed(Sfx::Confirm, 0.45f, 0.5f);
  GameAudio::PlayDelayed(Sfx::Confirm, 0.52f, 1);
  Step(0.44);
  EXPECT_THAT(device.oneShots, IsEmpty());
  RunFor(1);
  EXPECT_THAT(device.oneShots,
              ElementsAre(FieldsAre("jingles-pizzicato_15", FloatNear(0.55f * 0.5f * 0.85f, 1e-5f), 1)));
  device.oneShots.clear();

  // Queued while effects are on but due while they are off, so it is lost.
  GameAudio::PlayDelayed(Sfx::Confirm, 0.1f, 1);
  Switch(true, false);
  GameAudio::Play(Sfx::UiClick);
  // Asked for while effects are off. It would fall due after they are back on, yet it must stay
  // silent, so it is never queued.
  GameAudio::PlayDelayed(Sfx::Reward, 0.5f, 1);
  Step(0.2);
  Switch(true, true);
  Step(1);
  EXPECT_THAT(device.oneShots, IsEmpty());
}

TEST_F(GameAudioTest, ShotsDrawsAndStepsPickTheirSounds) {
  GameAudio::PlayFire(WeaponKind::Explosive, WeaponGrade::S, true);
  constexpr float DronePitch = 0.92f * 1.22f;
  // The gain is 0.6 * 0.75 * 0.85, about 0.383; the factor 0.85 also appears in the delayed
  // effect's gain above. The pitch centres on 0.99 * 1.1224, about 1.11, and may vary by 5 percent
  // of the drone pitch.
  EXPECT_THAT(device.oneShots, ElementsAre(FieldsAre(StartsWith("gun_launcher"), FloatNear(0.6f * 0.75f * 0.85f, 1e-5f),
                                                     FloatNear(0.99f * DronePitch, 0.05f * DronePitch))));
  device.oneShots.clear();

  const auto heard = [&] {
    // A full second lets the drawn weapon's delay of 0.3 run out and keeps one sound clear of the
    // next.
    Step(1);
    return device.TakeClips().at(0);
  };
  // A kind outside the known ones falls back to the single shot.
  GameAudio::PlayFire(static_cast<WeaponKind>(9), WeaponGrade::D, false);
  EXPECT_THAT(heard(), StartsWith("gun_single"));
  // Negative indexes must still pick a ground. INT_MIN is the hard case, because its positive
  // counterpart does not fit in an int.
  for (const auto& [index, ground] : {std::pair{-7, "snow"}, {5, "grass"}, {INT_MIN, "concrete"}}) {
    GameAudio::PlayFootstep(index);
    EXPECT_THAT(heard(), testing::HasSubstr(ground));
  }
  for (const auto& [grade, jingle] : {std::pair{1, "06"}, {2, "03"}, {3, "03"}, {4, "05"}, {5, "06"}}) {
    GameAudio::PlayWeaponDrawn(static_cast<WeaponGrade>(grade), 0.3f);
    EXPECT_THAT(heard(), testing::EndsWith(jingle));
  }
}

TEST_F(GameAudioTest, MusicCrossfadesDucksAndFadesOut) {
  GameAudio::PlayBgm(BgmTrack::Main);
  RunFor(1);
  GameAudio::PlayBgm(BgmTrack::Boss);
  Step(0.2);
  // Asking again for the track that is already coming in must not restart its fade.
  GameAudio::PlayBgm(BgmTrack::Boss);
  Step(0.4);
  // The fade takes 0.8 seconds to a full gain of 0.32. After 0.2 + 0.4 = 0.6 seconds three
  // quarters are done: 0.24 for the new track and 0.08 for the old.
  EXPECT_THAT(device.loops, ElementsAre(Music("FarmFrolics", 0.08f), Music("MissionPlausible", 0.24f)));

  GameAudio::PlayBgm(BgmTrack::Mine);
  Step(0.4);
  // A third track arriving in mid-fade drops the oldest at once, so no more than two loops run.
  // Halfway through, both stand at 0.16.
  EXPECT_THAT(device.loops, ElementsAre(Music("MissionPlausible", 0.16f), Music("PolkaTrain", 0.16f)));
  Step(0.5);
  EXPECT_THAT(device.loops, ElementsAre(Music("PolkaTrain", 0.32f)));

  GameAudio::SetBgmDuck(true);
  // Ducking takes 0.15 off in 0.1 seconds, from 0.32 to 0.17. The next step would reach 0.02 but
  // stops at the floor of 0.08, a quarter of full gain.
  Step(0.1);
  EXPECT_THAT(device.loops, ElementsAre(Music("PolkaTrain", 0.17f)));
  Step(0.1);
  EXPECT_THAT(device.loops, ElementsAre(Music("PolkaTrain", 0.08f)));

  GameAudio::PlayBgm(BgmTrack::None);
  Step(0.9);
  EXPECT_THAT(device.loops, IsEmpty());
}

TEST_F(GameAudioTest, MusicSoundsOnlyWhileSwitchedOnAndNotHeldForAnAd) {
  Switch(false, true);
  GameAudio::PlayBgm(BgmTrack::Main);
  Step(1);
  EXPECT_THAT(device.loops, IsEmpty());
  // The track asked for while music was off is remembered. It starts at full gain, with no step in
  // between.
  Switch(true, true);
  EXPECT_THAT(device.loops, ElementsAre(Music("FarmFrolics", 0.32f)));

  GameAudio::SetBgmPausedForExternalUi(true);
  // Applying the settings while music is held must not let it run again.
  GameAudio::ApplySettings();
  EXPECT_THAT(device.loops, ElementsAre(Music("FarmFrolics", 0.32f, true)));
  GameAudio::SetBgmPausedForExternalUi(false);
  EXPECT_THAT(device.loops, ElementsAre(Music("FarmFrolics", 0.32f)));
  EXPECT_EQ(device.loopsStarted, 1) << "it goes on from where it was";
}

TEST_F(GameAudioTest, AMissingClipIsReportedOnceAndPlaysNothing) {
  // A null entry hides the real file, so the lookup fails as if the clip were absent.
  Resources::Provide<AudioClip>("Audio/Sfx/handleCoins", nullptr);
  Resources::Provide<AudioClip>("Audio/Bgm/RetroBeat", nullptr);
  for (int i = 0; i < 2; ++i) {
    GameAudio::Play(Sfx::Reward);
    GameAudio::PlayBgm(BgmTrack::Main);
    // A track without a clip still replaces the one before it, so the end is silence and not the
    // main theme.
    GameAudio::PlayBgm(BgmTrack::Challenge);
    Step(1);
  }
  EXPECT_THAT(device.oneShots, IsEmpty());
  EXPECT_THAT(device.loops, IsEmpty());
  EXPECT_THAT(log.Take(LogLevel::Missing), ElementsAre("[GameAudio] Missing SFX clip Resources/Audio/Sfx/handleCoins",
                                                       "[GameAudio] Missing BGM clip Resources/Audio/Bgm/RetroBeat"));
}

TEST_F(GameAudioTest, AToastsColourPicksItsCueUnlessSuppressedInThatFrame) {
  // The first colour has alpha 0 and still matches, so alpha plays no part. Adding 30 to the blue
  // of 0x72E466 still counts as that green; adding 31 does not.
  const std::pair<Color, std::optional<Sfx>> cues[] = {
      {Color{0.98f, 0.45f, 0.52f, 0}, Sfx::Denied}, {Color::Hex(0xFBBF24), Sfx::Warning},
      {Color::Hex(0x72E466), Sfx::Confirm},         {Color::Hex(0x72E466 + 30), Sfx::Confirm},
      {Color::Hex(0x72E466 + 31), std::nullopt},    {Color::Hex(0x67E8F9), Sfx::Reward},
      {Color::Hex(0xC967D8), Sfx::Reward},          {Color::Hex(0xC084FC), Sfx::Reward},
      {Color::Hex(0xFFFFFF), std::nullopt},
  };
  for (const auto& [color, cue] : cues) EXPECT_EQ(GameAudio::ClassifyToastColor(color), cue) << ToHexRgb(color);

  const Color green = Color::Hex(0x72E466), cyan = Color::Hex(0x67E8F9);
  // One suppression swallows one cue, the green, and the cyan after it is heard. The second
  // suppression goes unused and lapses with the frame, so the last green sounds.
  GameAudio::SuppressNextToastCue();
  GameAudio::PlayToastCue(green);
  GameAudio::PlayToastCue(cyan);
  GameAudio::SuppressNextToastCue();
  Step();
  GameAudio::PlayToastCue(green);
  EXPECT_THAT(device.TakeClips(), ElementsAre("handleCoins", "jingles-pizzicato_15"));
}

}  // namespace
}  // namespace cindervale::world
