/*
 * Feeds two whole taps before any step and checks that they are spread over the next four, one
 * phase each, so that no begin or end is lost; a fifth step finds no pointer.
 */
#include "engine/input/input.h"

#include "support/engine_fixture.h"

namespace cindervale::test {
namespace {

using namespace engine;
using InputTest = EngineTest;

TEST_F(InputTest, TapsShorterThanAFrameEachBeginAndEnd) {
  for (const double x : {10, 20}) {
    InputFeed::Press(0, {x, 0});
    InputFeed::Release(0, {x, 0});
  }

  using enum PointerPhase;
  for (const auto& [phase, x] : {std::pair{Began, 10}, {Ended, 10}, {Began, 20}, {Ended, 20}}) {
    Step();
    ASSERT_EQ(Input::Pointers().size(), 1u);
    EXPECT_EQ(Input::Pointers()[0].phase, phase);
    EXPECT_EQ(Input::Pointers()[0].position.x, x);
  }
  Step();
  EXPECT_TRUE(Input::Pointers().empty());
}

}  // namespace
}  // namespace cindervale::test
