/*
 * Checks the switches that keep unfinished lobby features and developer tools away from players.
 * Both are held on by an object that a test keeps, and they fall back when it goes out of scope.
 * The last test covers hiding developer nodes in a scene tree.
 */
#include <set>

#include "content/developer_ui_policy.h"
#include "content/feature_scope.h"
#include "engine/scene/node.h"
#include "support/content_fixture.h"

namespace cindervale::content {
namespace {

using namespace test;

using Switches = ContentTest;

TEST_F(Switches, AreOffUnlessHeldOnAndSurviveARestart) {
  {
    const auto postLaunch = SoftLaunchFeatureScope::EnablePostLaunchForTests();
    const auto cheats = DeveloperUiPolicy::EnableCheatsForTests();
    // Resetting the content's static state must not drop a switch that is still being held.
    ResetContentStatics();
    EXPECT_TRUE(SoftLaunchFeatureScope::IsLobbyFeatureEnabled(LobbyFeatureId::Mine));
    EXPECT_TRUE(DeveloperUiPolicy::CheatsEnabled());
  }
  EXPECT_FALSE(SoftLaunchFeatureScope::IsLobbyFeatureEnabled(LobbyFeatureId::Mine));
  EXPECT_TRUE(SoftLaunchFeatureScope::IsLobbyFeatureEnabled(LobbyFeatureId::Buffs));
  EXPECT_FALSE(DeveloperUiPolicy::CheatsEnabled());
}

TEST_F(Switches, TheShippedGameHasEightLobbyFeaturesAndTheRestComeWithThePostLaunchOnes) {
  using enum LobbyFeatureId;
  const std::set<LobbyFeatureId> shipped{Options, Attendance, Ranking, Rebirth, Weapons, Challenge, AutoGem, Buffs};
  for (const LobbyFeatureId feature : EnumValues<LobbyFeatureId>) {
    EXPECT_EQ(SoftLaunchFeatureScope::IsLobbyFeatureEnabled(feature), shipped.contains(feature)) << NameOf(feature);
  }
  // The answer for a number cast to the type matters too: 18 and -1 are off here, and 18 turns on
  // with the post-launch features.
  EXPECT_FALSE(SoftLaunchFeatureScope::IsLobbyFeatureEnabled(static_cast<LobbyFeatureId>(18)));
  EXPECT_FALSE(SoftLaunchFeatureScope::IsLobbyFeatureEnabled(static_cast<LobbyFeatureId>(-1)));

  const auto postLaunch = SoftLaunchFeatureScope::EnablePostLaunchForTests();
  for (const LobbyFeatureId feature : EnumValues<LobbyFeatureId>) {
    EXPECT_TRUE(SoftLaunchFeatureScope::IsLobbyFeatureEnabled(feature)) << NameOf(feature);
  }
  EXPECT_TRUE(SoftLaunchFeatureScope::IsLobbyFeatureEnabled(static_cast<LobbyFeatureId>(18)));
}

TEST_F(Switches, DeveloperNodesAreHiddenEvenBeneathInactiveOnes) {
  Node& root = Node::Create("Canvas");
  // The parent starts inactive, so a search that visits active nodes alone would miss the popup
  // and it would appear once the parent is shown.
  Node& cheat = root.CreateChild("Popups", false).CreateChild("Popup_Cheat");
  Node& lookalike = root.CreateChild("popup_cheat");
  DeveloperUiPolicy::SuppressInHierarchy(&root);
  // Asks for the node's own flag, because beneath an inactive parent IsActiveInHierarchy is false
  // either way.
  EXPECT_FALSE(cheat.IsActiveSelf());
  // The match respects case, so a similar name is left alone.
  EXPECT_TRUE(lookalike.IsActiveInHierarchy());
}

}  // namespace
}  // namespace cindervale::content
