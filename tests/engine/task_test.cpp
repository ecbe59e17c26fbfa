/*
 * Runs small coroutines through simulated time to check when tasks finish, who receives their
 * failures and what keeps them from resuming. A test starts its coroutines, advances the runtime
 * with Step or RunFor, and then reads results, logged errors or the order of events.
 */
#include "engine/core/task.h"

#include <thread>

#include "engine/core/errors.h"
#include "engine/core/main_thread.h"
#include "engine/scene/node.h"
#include "support/engine_fixture.h"

namespace cindervale::test {
namespace {

using namespace engine;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using TaskTest = EngineTest;

Task<int> After(double seconds, int value) {
  co_await DelayUnscaled(seconds);
  if (value < 0) throw InvalidOperationError("negative");
  co_return value;
}

Task<int> Doubled(Task<int> task) { co_return 2 * co_await task; }

Task<bool> IsAliveAfter(Handle<Node> owner, Task<> wait) {
  co_await wait;
  co_return static_cast<bool>(owner);
}

Task<> PassThrough(AsyncGate* gate, std::vector<int>* order, int number) {
  co_await gate->Take();
  order->push_back(number);
  co_await DelayFrame();
  gate->Release();
}

TEST_F(TaskTest, FinishesAtOnceOrLaterForAnyNumberOfAwaiters) {
  EXPECT_EQ(Doubled(After(0, 1)).Result(), 2);

  // One task serves several awaiters: two wait before it ends and a third comes afterwards. Each
  // yields 2 * 3, so the sum is 18.
  const Task<int> slow = After(1, 3);
  const Task<int> first = Doubled(slow);
  const Task<int> second = Doubled(slow);
  EXPECT_FALSE(first.IsDone());
  RunFor(1.1);
  EXPECT_EQ(first.Result() + second.Result() + Doubled(slow).Result(), 18);
}

TEST_F(TaskTest, AFailureReachesItsAwaiterOrElseTheLog) {
  EXPECT_THROW(Doubled(After(0, -1)).Result(), InvalidOperationError);
  EXPECT_THAT(log.TakeErrors(), IsEmpty());

  // The outer task is discarded, so its failure has no awaiter and goes to the log. The inner
  // failure was awaited and adds no second entry.
  Doubled(After(0.1, -1));
  RunFor(0.2);
  EXPECT_THAT(log.TakeErrors(), ElementsAre("negative"));
}

TEST_F(TaskTest, OutlivesItsOwnerButNotTheRuntime) {
  Node& owner = Node::Create("Owner");
  const CompletionSource<> fromThread;
  const CompletionSource<> tooLate;
  const Task<bool> resumed = IsAliveAfter(owner, fromThread.GetTask());
  const Task<bool> abandoned = IsAliveAfter(owner, tooLate.GetTask());
  owner.Destroy();
  Step();

  // Joining the thread ensures that the post is queued before Step runs it.
  std::thread([&] { MainThread::Post([fromThread] { fromThread.Complete(); }); }).join();
  Step();
  EXPECT_FALSE(resumed.Result());

  Restart();
  tooLate.Complete();
  EXPECT_FALSE(abandoned.IsDone());
}

TEST_F(TaskTest, ARaceLeavesTheLoserRunning) {
  const Task<int> loser = After(1, 7);
  // The result is the zero-based index of the first to end: the delay at 0.5 s beats the task at 1
  // s.
  const Task<int> race = Race(loser, DelayUnscaled(0.5));
  RunFor(0.6);
  EXPECT_EQ(race.Result(), 1);
  RunFor(0.6);
  EXPECT_EQ(loser.Result(), 7);
}

TEST_F(TaskTest, TheGateAdmitsOneAtATimeInOrder) {
  AsyncGate gate;
  std::vector<int> order;
  // Each call runs until it has to wait, so 1 is recorded before any step. The coroutines hold
  // bare pointers, so the gate and the vector must outlive them.
  for (const int number : {1, 2, 3}) PassThrough(&gate, &order, number);
  EXPECT_THAT(order, ElementsAre(1));
  Step();
  EXPECT_THAT(order, ElementsAre(1, 2));
  RunFor(0.1);
  EXPECT_THAT(order, ElementsAre(1, 2, 3));
  EXPECT_FALSE(gate.IsTaken());
}

}  // namespace
}  // namespace cindervale::test
