/*
 * Plays shipped clips through an audio source into a loopback device and compares the rendered
 * samples with the decoded ones. Hear() matches the left channel against a shape that the test
 * computes and returns the gain. Hear() and ExpectSilence() both move playback on by the frames
 * they render, so the order and length of the calls decide which part of a clip comes next.
 */
#include "platform/audio/openal_device.h"

#include <cmath>
#include <functional>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_decoder.h"
#include "engine/audio/audio_source.h"
#include "engine/io/resources.h"
#include "engine/scene/node.h"
#include "support/engine_fixture.h"

namespace cindervale::platform {
namespace {

constexpr int Second = LoopbackSoundDevice::SampleRate;
/// What each speaker gets of a mono sound.
constexpr double MonoShare = 0.6;

/// A shipped clip, with the samples that the speakers should get.
struct Sound {
  explicit Sound(std::string_view path)
      : clip(Resources::Load<AudioClip>(path)), samples(AudioDecoder(clip->Encoded()).ReadToEnd()) {}

  int Frames() const { return static_cast<int>(clip->Frames()); }
  // Samples are interleaved by channel, so the left one of stereo frame 10 is at index 20. Past
  // the end it gives 0, which lets a shape outlast its clip.
  double Left(int frame) const { return frame < Frames() ? samples[frame * clip->Channels()] / 32768.0 : 0; }

  // Declared before samples, whose initialiser reads it.
  std::shared_ptr<const AudioClip> clip;
  std::vector<std::int16_t> samples;
};

class OpenAlDeviceTest : public test::EngineTest {
 protected:
  /// Renders, and expects the left speaker to play that shape. Returns how loud it was against it.
  double Hear(int frames, const std::function<double(int)>& shape) {
    const std::vector<float> output = device.Render(frames);
    double shared = 0, heardPower = 0, shapePower = 0;
    for (int frame = 0; frame < frames; ++frame) {
      const double heard = output[frame * 2], expected = shape(frame);
      shared += heard * expected;
      heardPower += heard * heard;
      shapePower += expected * expected;
    }
    // Measures likeness whatever the loudness: output at 0.6 times the shape gives 1 here and 0.6
    // as the result. A shape of zeros would divide by zero.
    EXPECT_GT(shared / std::sqrt(heardPower * shapePower), 0.999);
    return shared / shapePower;
  }

  void ExpectSilence(int frames) { EXPECT_THAT(device.Render(frames), testing::Each(testing::FloatNear(0, 1e-4f))); }

  LoopbackSoundDevice device;
  AudioSource& source = Node::Create("Sound").Add<AudioSource>();
  const Sound jingle{"Audio/Sfx/jingles-steel_06"};
};

TEST_F(OpenAlDeviceTest, OverlappingOneShotsKeepTheirOwnPitchAndGain) {
  source.PlayOneShot(jingle.clip, 1);
  const double full = Hear(jingle.Frames() + 100, [&](int frame) { return jingle.Left(frame); });
  EXPECT_NEAR(full, MonoShare, 0.11);

  source.PlayOneShot(jingle.clip, 0.25f);
  // Set between the two shots: the first must keep its pitch of 1, while the second runs through
  // the clip at double speed.
  source.SetPitch(2);
  source.PlayOneShot(jingle.clip, 0.5f);
  const auto both = [&](int frame) { return 0.25 * jingle.Left(frame) + 0.5 * jingle.Left(2 * frame); };
  EXPECT_NEAR(Hear(jingle.Frames() + 100, both), full, 0.01);
  ExpectSilence(100);
}

TEST_F(OpenAlDeviceTest, AFloodOfShortSoundsDoesNotCutALongOne) {
  const Sound click("Audio/Sfx/tap-a");
  source.PlayOneShot(jingle.clip, 1);
  // At volume 0 the clicks add nothing to the output, so the jingle alone must match.
  for (int i = 0; i < 200; ++i) source.PlayOneShot(click.clip, 0);
  Hear(Second, [&](int frame) { return jingle.Left(frame); });
}

TEST_F(OpenAlDeviceTest, ALoopClosesWithoutAGap) {
  const Sound shot("Audio/Sfx/gun_rifle_0");
  source.SetClip(shot.clip);
  source.Play();
  // A gap would shift the later repeats against the shape and spoil the match.
  Hear(2 * Second, [&](int frame) { return shot.Left(frame % shot.Frames()); });
}

TEST_F(OpenAlDeviceTest, MusicFollowsItsVolumeAndResumesWhereItPaused) {
  const Sound music("Audio/Bgm/MissionPlausible");
  source.SetClip(music.clip);
  source.SetVolume(0.5f);
  source.Play();
  EXPECT_NEAR(Hear(Second, [&](int frame) { return music.Left(frame); }), 0.5, 0.01);

  source.Pause();
  ExpectSilence(Second);
  source.Resume();
  Hear(Second, [&](int frame) { return music.Left(Second + frame); });

  source.SetVolume(0.2f);
  device.Render(Second);  // The mixer glides to a new gain.
  // Seconds 0 and 1 were heard, the pause used up none and the glide took second 2.
  EXPECT_NEAR(Hear(Second, [&](int frame) { return music.Left(3 * Second + frame); }), 0.2, 0.01);

  source.Stop();
  ExpectSilence(100);
}

}  // namespace
}  // namespace cindervale::platform
