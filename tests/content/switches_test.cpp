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
    ResetContentStatics();
    EXPECT_TRUE(SoftLaunchFeatureScope::IsLobbyFeatureEnabled(LobbyFeatureId::Mine));
    EXPECT_TRUE(DeveloperUiPolicy::CheatsEnabled());
  }
  EXPECT_FALSE(SoftLaunchFeatureScope::IsLobbyFeatureEnabled(LobbyFeatureId::Mine));
  EXPECT_TRUE(SoftLaunchFeatureScope::IsLobbyFeatureEnabled(LobbyFeatureId::Buffs));
  EXPECT_FALSE(DeveloperUiPolicy::CheatsEnabled());
}

TEST_F(Switches, DeveloperNodesAreHiddenEvenBeneathInactiveOnes) {
  Node& root = Node::Create("Canvas");
  Node& cheat = root.CreateChild("Popups", false).CreateChild("Popup_Cheat");
  Node& lookalike = root.CreateChild("popup_cheat");
  DeveloperUiPolicy::SuppressInHierarchy(&root);
  EXPECT_FALSE(cheat.IsActiveSelf());
  EXPECT_TRUE(lookalike.IsActiveInHierarchy());
}

}  // namespace
}  // namespace cindervale::content
