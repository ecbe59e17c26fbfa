#include "engine/scene/scene.h"

#include "engine/core/errors.h"
#include "engine/core/event.h"
#include "engine/core/time.h"
#include "support/engine_fixture.h"

namespace cindervale::test {
namespace {

using namespace engine;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

/// Writes its callbacks to a journal, and then does what the test asks.
struct Probe : Component {
  Probe(std::vector<std::string>& entries, std::string label, int updateOrder = 0)
      : journal(entries), name(std::move(label)), order(updateOrder) {}

  int UpdateOrder() const override { return order; }
  void OnWake() override { Note("wake"); }
  void OnEnable() override { Note("enable"); }
  void OnStart() override { Note("start"); }
  void OnUpdate() override { Note("update"); }
  void OnLateUpdate() override { Note("late"); }
  void OnDisable() override { Note("disable"); }
  void OnDestroy() override { Note("destroy"); }
  void OnQuit() override { Note("quit"); }

  void Note(const std::string& callback) {
    journal.push_back(name + " " + callback);
    if (callback == when) action();
  }

  std::vector<std::string>& journal;
  std::string name;
  int order;
  std::string when;
  std::function<void()> action;
};

struct SceneTest : EngineTest {
  std::vector<std::string> Heard() { return std::exchange(journal, {}); }
  std::vector<std::string> journal;
};

TEST_F(SceneTest, CallbacksWaitForActivationAndFollowTheUpdateOrder) {
  Node& node = Scene::Root().CreateChild("Node", false);
  node.Add<Probe>(journal, "b");
  node.CreateChild("Child").Add<Probe>(journal, "a", -10);
  Step();
  EXPECT_THAT(Heard(), IsEmpty());

  node.SetActive(true);
  EXPECT_THAT(Heard(), ElementsAre("a wake", "a enable", "b wake", "b enable"));
  Step();
  EXPECT_THAT(Heard(), ElementsAre("a start", "b start", "a update", "b update", "a late", "b late"));

  node.SetActive(false);
  node.SetActive(true);
  Step();
  EXPECT_THAT(Heard(), ElementsAre("a disable", "b disable", "a enable", "b enable", "a update", "b update", "a late",
                                   "b late"));

  runtime.reset();
  EXPECT_THAT(Heard(), ElementsAre("a quit", "b quit", "b disable", "b destroy", "a disable", "a destroy"));
}

TEST_F(SceneTest, ComponentsThatJoinTogetherTakeTheirPlacesBehindThoseOfTheirOrder) {
  Node::Create("A").Add<Probe>(journal, "a", -10);
  Node::Create("B").Add<Probe>(journal, "b");
  Step();
  for (const auto& [name, order] : {std::pair{"c", 0}, {"d", -10}, {"e", 5}, {"f", -10}}) {
    Node::Create(name).Add<Probe>(journal, name, order);
  }
  Heard();

  Step();
  EXPECT_THAT(Heard(),
              ElementsAre("d start", "f start", "c start", "e start", "a update", "d update", "f update", "b update",
                          "c update", "e update", "a late", "d late", "f late", "b late", "c late", "e late"));
}

TEST_F(SceneTest, TheUpdateWalkSurvivesAddingAndDestroying) {
  Probe& first = Node::Create("First").Add<Probe>(journal, "first");
  const Handle<Probe> second = Node::Create("Second").Add<Probe>(journal, "second");
  Step();
  first.when = "update";
  first.action = [&] {
    first.Destroy();
    second->GetNode().SetActive(false);
    second->GetNode().Destroy();
    Node::Create("Third").Add<Probe>(journal, "third");
    EXPECT_TRUE(second);
  };
  Heard();

  Step();
  EXPECT_THAT(Heard(), ElementsAre("first update", "second disable", "third wake", "third enable", "third start",
                                   "first late", "third late", "first disable", "first destroy", "second destroy"));
  EXPECT_FALSE(second);
  Step();
  EXPECT_THAT(Heard(), ElementsAre("third update", "third late"));
}

TEST_F(SceneTest, AFailedWakeEndsTheComponentButAFailedUpdateOnlyThatCall) {
  Node& node = Scene::Root().CreateChild("Node", false);
  for (const char* callback : {"wake", "update"}) {
    Probe& probe = node.Add<Probe>(journal, callback);
    probe.when = callback;
    probe.action = [callback] { throw InvalidOperationError(callback); };
  }
  node.SetActive(true);
  Step();

  EXPECT_THAT(Heard(),
              ElementsAre("wake wake", "update wake", "update enable", "update start", "update update", "update late"));
  EXPECT_THAT(log.TakeErrors(), ElementsAre("wake", "update"));
  EXPECT_EQ(Scene::FirstWakeFailure(), "wake");
}

TEST_F(SceneTest, AHandleStaysEmptyWhenItsTargetsStorageIsReused) {
  struct Thing : Object {};
  std::optional<Thing> storage(std::in_place);
  const Handle<Thing> old = *storage;
  const ObjectId oldId = storage->Id();
  storage.emplace();
  const Handle<Thing> fresh = *storage;

  EXPECT_FALSE(old);
  EXPECT_TRUE(fresh);
  EXPECT_FALSE(old == fresh);
  EXPECT_GT(storage->Id(), oldId);
  EXPECT_THROW(old->Id(), InvalidOperationError);
}

TEST_F(SceneTest, PosesComposeLeftHandedAndFollowANewParent) {
  Node& parent = Node::Create("Parent");
  Node& child = parent.CreateChild("Child");
  child.SetLocalPosition({0, 0, 1});
  EXPECT_EQ(child.Position(), Vec3(0, 0, 1));

  parent.SetLocalPosition({0, 0, 1e7});
  parent.SetLocalRotation(Euler(0, 90, 0));
  parent.SetLocalScale(2);
  EXPECT_LT(Length(child.Position() - Vec3(2, 0, 1e7)), 1e-8);
  EXPECT_LT(Length(child.Forward() - AxisRight), 1e-12);

  child.SetParent(nullptr);
  EXPECT_EQ(child.Position(), Vec3(0, 0, 1));
  EXPECT_THROW(parent.SetParent(&parent.CreateChild("Inner")), ArgumentError);
}

TEST_F(SceneTest, ScaledTimeIsCappedAndRealTimeIsNot) {
  Step(5);
  EXPECT_EQ(Time::Delta(), Time::MaxDelta);
  Time::SetScale(0);
  Step(1);
  EXPECT_EQ(Time::Now(), Time::MaxDelta);
  EXPECT_EQ(Time::UnscaledNow(), 6);
}

TEST(EventTest, SubscribersMayComeAndGoDuringARaise) {
  Event<int> event;
  std::vector<int> heard;
  Subscription once;
  ScopedSubscription dropped;
  once = event.Subscribe([&](int) {
    once.Cancel();
    dropped = {};
    event.Subscribe([&](int value) { heard.push_back(-value); });
  });
  dropped = event.Subscribe([&](int) { ADD_FAILURE(); });
  event.Subscribe([&](int value) { heard.push_back(value); });

  event.Raise(1);
  event.Raise(2);
  EXPECT_THAT(heard, ElementsAre(1, 2, -2));
}

}  // namespace
}  // namespace cindervale::test
