#include "engine/core/errors.h"
#include "engine/core/time.h"
#include "engine/scene/node.h"
#include "support/engine_fixture.h"

namespace cindervale::test {
namespace {

using namespace engine;
using ::testing::SizeIs;

struct RoutineTest : EngineTest {
  Routine Ticking(char mark) {
    for (;;) {
      trace += mark;
      co_await NextFrame{};
    }
  }

  Routine Waiting() {
    trace += "a";
    co_await Seconds{1};
    trace += "b";
    co_await RealSeconds{1};
    trace += "c";
  }

  Routine Around(Routine inner) {
    trace += "(";
    co_await std::move(inner);
    trace += ")";
  }

  Routine Restarting() {
    const std::string local(100, '!');
    co_await NextFrame{};
    owner.StopAllRoutines();
    owner.StartRoutine(Ticking('n'));
    trace += local.front();
  }

  Routine Failing() {
    co_await NextFrame{};
    throw InvalidOperationError("failed");
  }

  Node& node = Node::Create("Node");
  Component& owner = node.Add<Component>();
  std::string trace;
};

TEST_F(RoutineTest, RunsToItsFirstWaitAtOnceAndWaitsOnTheRightClock) {
  const RoutineId id = owner.StartRoutine(Around(Waiting()));
  EXPECT_EQ(trace, "(a");

  Time::SetScale(0);
  RunFor(2);
  EXPECT_EQ(trace, "(a");
  Time::SetScale(1);
  RunFor(1.05);
  EXPECT_EQ(trace, "(ab");
  Time::SetScale(0);
  RunFor(1.05);
  EXPECT_EQ(trace, "(abc)");
  EXPECT_FALSE(id.IsRunning());
}

TEST_F(RoutineTest, StoppingAllFromInsideFinishesTheCallAndSparesTheNeighbour) {
  owner.StartRoutine(Around(Restarting()));
  owner.StartRoutine(Ticking('o'));
  node.Add<Component>().StartRoutine(Ticking('s'));
  trace.clear();

  Step();
  EXPECT_EQ(trace, "n!s");
  Step();
  EXPECT_EQ(trace, "n!ssn");
}

TEST_F(RoutineTest, OutlivesDisablingButNotDeactivation) {
  owner.StartRoutine(Ticking('x'));
  owner.SetEnabled(false);
  Step();
  node.SetActive(false);
  EXPECT_FALSE(owner.StartRoutine(Ticking('y')).IsRunning());
  node.SetActive(true);
  Step();

  EXPECT_EQ(trace, "xx");
  EXPECT_THAT(log.TakeErrors(), SizeIs(1));
}

TEST_F(RoutineTest, AFailureEndsTheRoutinesAroundIt) {
  owner.StartRoutine(Around(Failing()));
  RunFor(0.1);
  EXPECT_EQ(trace, "(");
  EXPECT_THAT(log.TakeErrors(), SizeIs(1));
}

}  // namespace
}  // namespace cindervale::test
