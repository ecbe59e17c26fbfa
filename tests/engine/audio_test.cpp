/*
 * Checks how clips load and how a source behaves, by way of the log and a recording device. Broken
 * bytes must give a null clip and one logged reason. A source must keep its playing and paused
 * state with no device, and must leave no loop on a device once its node is gone.
 */
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/io/resources.h"
#include "engine/scene/node.h"
#include "support/engine_fixture.h"
#include "support/recording_audio_device.h"

namespace cindervale::engine {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

using AudioTest = test::EngineTest;

constexpr std::string_view Jingle = "Audio/Sfx/jingles-steel_00";

TEST_F(AudioTest, ABrokenClipIsLoggedWithItsReasonAndReadsAsMissing) {
  const std::string whole = Resources::ReadBytes(Jingle, ".ogg").value();
  std::string flipped = whole;
  // One flipped bit leaves the length alone, so the file must be reported as damaged, not as cut
  // short.
  flipped[200] ^= 0x40;

  const struct {
    // Each reason is a substring of the logged error. The headless case starts at the last Ogg
    // page, so the container is valid but the opening Vorbis headers are gone.
    std::string name, bytes, reason;
  } cases[] = {
      {"empty", "", "not an Ogg file"},
      {"text", "not a sound at all, though long enough for a header", "not an Ogg file"},
      {"stub", whole.substr(0, 10), "cut short"},
      {"half", whole.substr(0, whole.size() / 2), "cut short"},
      {"flipped", flipped, "damaged"},
      {"headless", whole.substr(whole.rfind("OggS")), "no Vorbis"},
  };
  for (const auto& [name, bytes, reason] : cases) {
    WriteAsset(name + ".ogg", bytes);
    EXPECT_EQ(Resources::Find<AudioClip>(name), nullptr) << name;
    EXPECT_THAT(log.TakeErrors(), ElementsAre(AllOf(HasSubstr(name + ".ogg"), HasSubstr(reason))));
  }
}

TEST_F(AudioTest, ASourceKeepsItsStateWithoutADevice) {
  auto& source = Node::Create("Music").Add<AudioSource>();
  source.Play();
  EXPECT_FALSE(source.IsPlaying()) << "it has no clip";

  source.SetClip(Resources::Load<AudioClip>(Jingle));
  source.Resume();
  EXPECT_FALSE(source.IsPlaying()) << "it was never paused";
  source.Play();
  source.PlayOneShot(source.Clip(), 1);
  source.Pause();
  EXPECT_FALSE(source.IsPlaying());
  source.Resume();
  EXPECT_TRUE(source.IsPlaying());
}

TEST_F(AudioTest, ASourceLeavesNoLoopBehind) {
  test::RecordingAudioDevice device;
  Node& node = Node::Create("Music");
  auto& source = node.Add<AudioSource>();
  source.SetClip(Resources::Load<AudioClip>(Jingle));
  source.Play();
  // Playing again must not leave the first loop running beside the second.
  source.Play();
  EXPECT_EQ(device.loops.size(), 1u);

  node.Destroy();
  Step();
  EXPECT_TRUE(device.loops.empty());
}

}  // namespace
}  // namespace cindervale::engine
