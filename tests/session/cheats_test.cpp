/*
 * Checks that the cheats do nothing while their switch is off, and that with it on their grants
 * reach the save and an account reset undoes them. The fixture turns the switch on before a test
 * calls Start().
 */
#include <limits>

#include "support/session_fixture.h"

namespace cindervale::test {
namespace {

using namespace session;
using ::testing::Each;
using ::testing::IsEmpty;

class CheatsTest : public SessionTest {
 protected:
  CheatsTest() { switches.cheats = true; }

  // Calls all ten in the order written, which a braced list guarantees, and keeps every answer, so
  // a refusal doesn't stop the ones after it.
  std::vector<bool> UseEveryGrant() {
    return {game->CheatAddCoins(1500),
            game->CheatAddGems(2),
            game->CheatAddRebirthPoints(3),
            game->CheatAddSeasonXp(4),
            game->CheatAddPetShards(5),
            game->CheatBoostUpgrades(6),
            game->CheatMaxBossTickets(),
            game->CheatUnlockAllSkins(),
            game->CheatEnableInfiniteAttackBuff(),
            game->CheatEnableInfiniteIncomeBuff()};
  }
};

TEST_F(CheatsTest, AsShippedNoneDoesAnything) {
  // Undoes the constructor's choice, and must come before Start().
  switches.cheats = false;
  Start();
  const PlayerProgress before = Progress();
  EXPECT_THAT(UseEveryGrant(), Each(false));
  EXPECT_FALSE(game->CheatKillAllEnemies() || game->CheatJumpToStage(0) || game->CheatJumpToStage(5) ||
               game->CheatResetAccount());
  EXPECT_TRUE(Progress() == before);
  EXPECT_THAT(TakeToasts(), IsEmpty());
}

TEST_F(CheatsTest, GrantsAreSavedAndAResetTakesThemBack) {
  Start();
  const PlayerProgress fresh = Progress();
  EXPECT_THAT(UseEveryGrant(), Each(true));
  const PlayerProgress saved = Saved();
  EXPECT_EQ(
      std::tuple(saved.RebirthPoints, saved.SeasonXp, saved.PetShards[9], saved.IncomeLevel, saved.UnlockedSkinCount),
      std::tuple(3, 4, 5, 6, 24));

  // Adding the largest int to gems already owned would overflow, so the sum must stop at that
  // limit; the negative grant after it must take nothing away.
  game->CheatAddGems(std::numeric_limits<int>::max());
  game->CheatAddGems(-5);
  EXPECT_EQ(Progress().Gems, std::numeric_limits<int>::max());

  ASSERT_TRUE(game->CheatResetAccount());
  EXPECT_EQ(std::pair(Saved().Gems, Saved().AttackLevel), std::pair(fresh.Gems, 0));
  EXPECT_TRUE(Saved().PermanentBuffsUnlocked);
}

TEST_F(CheatsTest, KillAllStillKillsAtTheLastStage) {
  Start();
  // Stage 5001 lies past the last one, and round 0 before the first.
  EXPECT_FALSE(game->CheatJumpToStage(5001) || game->CheatJumpToStage(1, 0));
  ASSERT_TRUE(game->CheatJumpToStage(5000));
  EXPECT_TRUE(game->CheatKillAllEnemies());
  // With everybody just killed, a second call has nobody left and says so.
  EXPECT_FALSE(game->CheatKillAllEnemies());
  RunFor(1);
  // The round moves on to 2, but the stage can't go beyond 5000.
  EXPECT_EQ(std::pair(Saved().MaxStage, Saved().MaxRound), std::pair(5000, 2));
}

}  // namespace
}  // namespace cindervale::test
