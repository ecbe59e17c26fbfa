/*
 * Plants small trees below a road and checks which of them the batcher takes over and draws
 * instanced. Rebuild gathers the renderers and switches them off, and Render then draws them in
 * groups by material, so a renderer that is both batched and enabled would be drawn twice.
 * Whatever cannot join keeps its own renderer on, and a failed draw hands them all back.
 */
#include "engine/io/resources.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/primitives.h"
#include "engine/scene/node.h"
#include "support/engine_fixture.h"
#include "world/scenery/stage1_environment_batcher.h"

namespace cindervale::world {
namespace {

class SceneryBatching : public test::EngineTest {
 protected:
  MeshRenderer& Plant(const MaterialRef& material) {
    return segments.CreateChild("Tree").Add<MeshRenderer>(PrimitiveMesh(Primitive::Cube), material);
  }

  Node& root = Node::Create("Road");
  // Built after root, whose child it is. The batcher gathers under this node, so a renderer
  // elsewhere on the road is left alone.
  Node& segments = root.CreateChild("Segments");
  MaterialRef bark = Resources::Load<Material>("Materials/Scenery")->Copy("Bark");
  Stage1EnvironmentBatcher batcher;
};

TEST_F(SceneryBatching, ActiveCopiesAreDrawnInChunks) {
  for (int i = 0; i < 1100; ++i) Plant(bark);
  Plant(bark).GetNode().SetActive(false);
  batcher.Rebuild(&root);
  batcher.Render();
  // The inactive copy is registered too, so it can be shown later without a rebuild, but it is not
  // drawn.
  EXPECT_EQ(batcher.RegisteredRendererCount(), 1101);
  EXPECT_EQ(batcher.LastActiveInstanceCount(), 1100);
  EXPECT_EQ(batcher.LastSubmittedDrawCount(), 3);
  EXPECT_TRUE(Renderer::Active().empty());
}

TEST_F(SceneryBatching, WhatCannotShareADrawKeepsDrawingItself) {
  // Each of the first six differs in one way that rules out sharing: a queue past 2500, instancing
  // off, properties of its own, a sorting order, no material, or a place outside the segments.
  Plant(bark->Copy("Glass")).GetMaterial()->State().queue = 2501;
  Plant(bark->Copy("Single")).GetMaterial()->SetInstanced(false);
  Plant(bark).Properties().SetFloat("_Saturation", 0);
  Plant(bark).SetSortingOrder(1);
  Plant(nullptr);
  root.CreateChild("Elsewhere").Add<MeshRenderer>(PrimitiveMesh(Primitive::Cube), bark);
  MeshRenderer& off = Plant(bark);
  off.SetEnabled(false);

  batcher.Rebuild(&root);
  EXPECT_FALSE(batcher.IsActive());
  EXPECT_EQ(Renderer::Active().size(), 6u);
  batcher.Restore();
  // Restore gives back the state found, so what was off before stays off.
  EXPECT_FALSE(off.IsEnabled());
}

TEST_F(SceneryBatching, ItFollowsSwappedMaterialsAndDestroyedRenderers) {
  MeshRenderer& first = Plant(bark);
  MeshRenderer& second = Plant(bark);
  batcher.Rebuild(&root);

  first.SetMaterial(bark->Copy("Snow"));
  batcher.Render();
  // Render notices the new material by itself and splits the group; no Rebuild is needed.
  EXPECT_EQ(batcher.GroupCount(), 2);

  first.GetNode().Destroy();
  Step();
  batcher.Render();
  EXPECT_EQ(batcher.GroupCount(), 1);
  EXPECT_EQ(batcher.LastActiveInstanceCount(), 1);

  second.SetEnabled(true);
  batcher.Render();
  EXPECT_FALSE(second.IsEnabled());
}

TEST_F(SceneryBatching, AFailedDrawGivesEveryRendererBackUntilTheNextRebuild) {
  Plant(bark);
  Plant(bark->Copy("Leaves"));
  batcher.Rebuild(&root);

  // Instancing is off for one draw and then on again. The batcher must not pick up by itself, and
  // Leaves, whose own material could still be drawn, is handed back as well.
  bark->SetInstanced(false);
  batcher.Render();
  bark->SetInstanced(true);
  batcher.Render();
  EXPECT_FALSE(batcher.IsActive());
  EXPECT_EQ(Renderer::Active().size(), 2u);
  EXPECT_THAT(log.Take(LogLevel::Warning),
              testing::ElementsAre(testing::StartsWith("Stage1EnvironmentStreamer: instanced scenery disabled; ")));

  batcher.Rebuild(&root);
  batcher.Render();
  EXPECT_EQ(batcher.LastActiveInstanceCount(), 2);
}

}  // namespace
}  // namespace cindervale::world
