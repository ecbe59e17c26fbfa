#include <array>

#include <nlohmann/json.hpp>

#include "content/soft_launch_content.h"
#include "engine/core/format.h"
#include "engine/scene/scene.h"
#include "support/recording_audio_device.h"
#include "support/screen_fixture.h"
#include "support/sfx_clips.h"
#include "world/audio/game_audio.h"

namespace cindervale::test {
namespace {

using namespace content;
using namespace engine;
using world::GameAudio;
using world::Sfx;

constexpr int BossRound = 5;
/// Each fight puts that many kinds in the paws, where their guns are seen.
constexpr int KindsInPaws = 2;
constexpr int MostDrawCalls = 80;
constexpr int MostTriangles = 30000;

/// There are as many themes as grades, so each run pairs one of each.
class ArtTour : public ScreenTest, public ::testing::WithParamInterface<int> {
 protected:
  /// Two neighbouring kinds go in the paws, and the next on the drone, counting on from the first kind past the last.
  void StartRound(int round, int firstKind) {
    const auto grade = static_cast<WeaponGrade>(GetParam());
    for (int slot = 0; slot < PlayerProgress::EquipSlotCount; ++slot) {
      kinds[slot] = static_cast<WeaponKind>((firstKind + slot) % EnumCount<WeaponKind>);
    }
    StartAsRegular([&](PlayerProgress& progress) {
      progress.Stage = FirstCrowdedStage + GetParam();
      progress.Round = round;
      progress.AttackLevel = SoftLaunchContent::Rules().ChallengeUnlockAttackLevel;
      progress.ChallengeLevel = progress.Stage;
      for (int slot = 0; slot < PlayerProgress::EquipSlotCount; ++slot) {
        Game().EquipWeapon(progress.AddWeapon(kinds[slot], grade), slot);
      }
    });
    for (int paw = 0; paw < KindsInPaws; ++paw) {
      EXPECT_TRUE(Has(Format("WeaponArt_{0}_{1}", NameOf(kinds[paw]), NameOf(grade))));
    }
  }

  /// Draws the fight at the first shots and again when every gun has hit, so that all of its pictures are decoded.
  void WatchTheFight() {
    bool fired = false;
    const ScopedSubscription onFire = Game().FireFeedback.Subscribe([&] { fired = true; });
    speakers.oneShots.clear();
    RunUntil([&] { return fired; });
    EXPECT_TRUE(Has("EnemySprite"));
    // The stand-ins for a monster without a sprite: a template's own visual, or a creature of primitives.
    EXPECT_FALSE(Has("EnemyVisualRoot") || Has("LowPolyCreature"));

    const std::string shot = "shot " + dataFolder.PathOf("fight.png") + "\n";
    const Json stats = Json::parse(Play(shot + "wait 1.5\n" + shot + "stats"))["stats"];
    EXPECT_LE(stats["draw_calls_max"].get<int>(), MostDrawCalls);
    EXPECT_LE(stats["triangles_max"].get<int>(), MostTriangles);
    // Scenery, rounds and flashes that give up drawing in batches say so.
    EXPECT_THAT(log.Take(LogLevel::Warning), ::testing::IsEmpty());

    // Every gun, the drone's too, is heard, and so is a launcher's round when it bursts.
    const std::vector<std::string> heard = speakers.TakeClips();
    const auto wasHeard = [&](Sfx effect) {
      return std::ranges::any_of(heard, [&](const std::string& clip) { return IsClipOf(effect, clip); });
    };
    for (const WeaponKind kind : kinds) EXPECT_TRUE(wasHeard(GameAudio::FireSound(kind))) << NameOf(kind);
    if (std::ranges::count(kinds, WeaponKind::Explosive)) {
      EXPECT_TRUE(wasHeard(Sfx::Explosion));
    }
  }

 private:
  static constexpr int FirstCrowdedStage = 11;

  static bool Has(std::string_view name) { return Scene::Root().FindDescendant(name) != nullptr; }

  RecordingAudioDevice speakers;
  std::array<WeaponKind, PlayerProgress::EquipSlotCount> kinds{};
};

// The fixture fails on anything that is logged as missing; each fight also looks for stand-ins. The paws take the kinds
// in turn, so that every kind's gun is seen at every grade: a crowd, a boss and its challenge, then a crowd again for
// each further pair.
TEST_P(ArtTour, ACrowdABossAndAChallengeShowTheirOwnArtWithinTheBudget) {
  StartRound(1, 0);
  WatchTheFight();

  StartRound(BossRound, KindsInPaws);
  WatchTheFight();

  ASSERT_TRUE(Game().StartChallenge());
  WatchTheFight();

  for (int firstKind = 2 * KindsInPaws; firstKind < EnumCount<WeaponKind>; firstKind += KindsInPaws) {
    StartRound(1, firstKind);
    WatchTheFight();
  }
}

INSTANTIATE_TEST_SUITE_P(EachThemeAndGrade, ArtTour, ::testing::Range<int>(0, EnumCount<WeaponGrade>));

}  // namespace
}  // namespace cindervale::test
