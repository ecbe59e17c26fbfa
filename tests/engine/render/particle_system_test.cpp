#include "engine/render/particle_system.h"

#include "engine/core/time.h"
#include "engine/scene/node.h"
#include "support/engine_fixture.h"

namespace cindervale::test {
namespace {

using namespace engine;

class ParticleSystemTest : public EngineTest {
 protected:
  Node& node = Node::Create("Sparks");
  ParticleSystem& sparks = node.Add<ParticleSystem>();
};

TEST_F(ParticleSystemTest, ABurstShowsAtOnceFliesFadesAndEndsWithinItsEffectDuration) {
  sparks.settings = {.duration = 0.1,
                     .maxParticles = 5,
                     .burst = 8,
                     .shape = EmitterShape::Box,
                     .direction = AxisUp,
                     .lifetime = {1, 1},
                     .speed = {2, 2},
                     .alphaOverLife = Curve{{{0, 1, -1, -1}, {1, 0, -1, -1}}}};
  sparks.Play();
  ASSERT_EQ(sparks.Particles().size(), 5);

  RunFor(0.5);
  EXPECT_NEAR(sparks.Particles()[0].position.y, 1, 0.04);
  EXPECT_NEAR(sparks.Particles()[0].color.a, 0.5, 0.02);
  RunFor(sparks.EffectDuration() - 0.5);
  EXPECT_FALSE(sparks.IsPlaying());
}

TEST_F(ParticleSystemTest, ALoopEmitsAfterItsDelayUntilLoopingIsSwitchedOff) {
  sparks.settings = {
      .duration = 0.5, .startDelay = 1, .looping = true, .unscaledTime = true, .rate = 10, .lifetime = {9, 9}};
  Time::SetScale(0);
  sparks.Play();
  RunFor(0.95);
  EXPECT_EQ(sparks.Particles().size(), 0);
  RunFor(1.3);
  EXPECT_EQ(sparks.Particles().size(), 12);

  sparks.settings.looping = false;
  RunFor(2);
  EXPECT_NEAR(sparks.Particles().size(), 15, 1);
}

TEST_F(ParticleSystemTest, PlayAndStopReachChildrenAndSpareTheGamesRandomNumbers) {
  auto& smoke = node.CreateChild("Smoke").Add<ParticleSystem>();
  smoke.settings = {.worldSpace = true, .burst = 3};
  node.SetLocalPosition({0, 0, 1e6});
  Random::Seed(5);
  const float expected = Random::Value();
  Random::Seed(5);

  sparks.Play();
  EXPECT_EQ(Random::Value(), expected);
  ASSERT_EQ(smoke.Particles().size(), 3);
  EXPECT_EQ(smoke.Particles()[0].position.z, 1e6);
  sparks.StopAndClear();
  EXPECT_FALSE(smoke.IsPlaying());
}

}  // namespace
}  // namespace cindervale::test
