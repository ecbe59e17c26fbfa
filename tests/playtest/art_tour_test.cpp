#include <array>

#include <nlohmann/json.hpp>

#include "content/soft_launch_content.h"
#include "engine/core/format.h"
#include "engine/scene/scene.h"
#include "support/recording_audio_device.h"
#include "support/screen_fixture.h"

namespace cindervale::test {
namespace {

using namespace content;
using namespace engine;

constexpr std::array KindNames{"Single", "Shotgun", "Piercing", "Explosive"};
constexpr std::array GradeNames{"D", "C", "B", "A", "S"};
constexpr std::array ShotSounds{"gun_single", "gun_shotgun", "gun_rifle", "gun_launcher"};
constexpr int BossRound = 5;
constexpr int MostDrawCalls = 80;
constexpr int MostTriangles = 30000;

/// There are as many themes as grades, so each run pairs one of each.
class ArtTour : public ScreenTest, public ::testing::WithParamInterface<int> {
 protected:
  /// Two neighbouring kinds go in the paws, and the next on the drone.
  void StartRound(int round, int firstKind) {
    StartAsRegular([&](PlayerProgress& progress) {
      progress.Stage = FirstCrowdedStage + GetParam();
      progress.Round = round;
      progress.AttackLevel = SoftLaunchContent::Rules().ChallengeUnlockAttackLevel;
      progress.ChallengeLevel = progress.Stage;
      for (int slot = 0; slot < PlayerProgress::EquipSlotCount; ++slot) {
        const auto kind = static_cast<WeaponKind>((firstKind + slot) % KindNames.size());
        Game().EquipWeapon(progress.AddWeapon(kind, static_cast<WeaponGrade>(GetParam())), slot);
      }
    });
    for (const int kind : {firstKind, firstKind + 1}) {
      EXPECT_TRUE(Has(Format("WeaponArt_{0}_{1}", KindNames[kind], GradeNames[GetParam()])));
    }
    kinds = {firstKind, firstKind + 1, (firstKind + 2) % static_cast<int>(KindNames.size())};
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
    const auto wasHeard = [&](std::string_view sound) {
      return std::ranges::any_of(heard, [&](const std::string& clip) { return clip.starts_with(sound); });
    };
    for (const int kind : kinds) EXPECT_TRUE(wasHeard(ShotSounds[kind])) << KindNames[kind];
    if (std::ranges::count(kinds, static_cast<int>(WeaponKind::Explosive))) {
      EXPECT_TRUE(wasHeard("explosionCrunch"));
    }
  }

 private:
  static constexpr int FirstCrowdedStage = 11;

  static bool Has(std::string_view name) { return Scene::Root().FindDescendant(name) != nullptr; }

  RecordingAudioDevice speakers;
  std::array<int, 3> kinds{};
};

// The fixture fails on anything that is logged as missing; each fight also looks for stand-ins.
TEST_P(ArtTour, ACrowdABossAndAChallengeShowTheirOwnArtWithinTheBudget) {
  StartRound(1, 0);
  WatchTheFight();

  StartRound(BossRound, 2);
  WatchTheFight();

  ASSERT_TRUE(Game().StartChallenge());
  WatchTheFight();
}

INSTANTIATE_TEST_SUITE_P(EachThemeAndGrade, ArtTour, ::testing::Range<int>(0, GradeNames.size()));

}  // namespace
}  // namespace cindervale::test
