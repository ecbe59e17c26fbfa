/*
 * Checks how JSON templates become nodes: cloning, repetition, overrides, references between
 * parts, and the errors for files that cannot be used. The fixture registers a component type and
 * writes the assets that the tests load by name. Its component has a plain number, a shared
 * resource, handles to nodes and a handle to another component, so one template exercises each
 * kind of reference. Tests write further files as they go and compare either the resulting nodes
 * or the text of the error.
 */
#include "engine/scene/template.h"

#include <nlohmann/json.hpp>

#include "engine/core/errors.h"
#include "engine/scene/fields.h"
#include "engine/scene/repetition.h"
#include "engine/scene/scene.h"
#include "support/engine_fixture.h"

namespace cindervale::test {
namespace {

using namespace engine;
using ::testing::AllOf;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::ThrowsMessage;

struct Paint {
  void Describe(Fields& fields) { fields("tint", tint); }
  static std::shared_ptr<Paint> LoadResource(std::string_view path) { return LoadDescribed<Paint>(path); }
  Color tint{};
};

struct Turret : Component {
  void Describe(Fields& fields) override {
    fields("range", range)("paint", paint)("barrels", barrels)("partner", partner);
  }
  // Counting from the scene's root at wake time shows whether the whole scene was built before its
  // components woke. Waking each node as it was built would give the first turret a count below 3.
  void OnWake() override { turretsAtWake = Scene::Root().GetAllInChildren<Turret>().size(); }

  double range = 1;
  std::shared_ptr<Paint> paint;
  std::vector<Handle<Node>> barrels;
  Handle<Turret> partner;
  std::size_t turretsAtWake = 0;
};

struct TemplateTest : EngineTest {
  TemplateTest() {
    ComponentTypes::Add<Turret>("Turret");
    WriteAsset("Red.json", R"({"tint": "#FF0000"})");
    WriteAsset("Turret.json", R"({"components": {"Turret": {"range": 5, "paint": "Red", "barrels": ["Barrel"]}},
                                  "children": [{"name": "Barrel"}]})");
  }
};

TEST_F(TemplateTest, ACloneRefersToItsOwnPartsAndSharesTheRest) {
  Turret& outsider = Node::Create("Outsider").Add<Turret>();
  Node& original = Resources::Load<Template>("Turret")->Instantiate(nullptr);
  // The partner lies outside the cloned subtree while the barrel lies inside it. The clone must
  // therefore keep pointing at the same outsider, but find its barrel among its own children.
  original.Get<Turret>()->partner = outsider;

  const Node& clone = original.Clone(nullptr);
  const Turret& turret = *clone.Get<Turret>();
  EXPECT_EQ(turret.range, 5);
  EXPECT_TRUE(turret.barrels.at(0) == clone.Find("Barrel"));
  EXPECT_TRUE(turret.partner == &outsider);
  // Equal pointers show that cloning did not copy the resource and that loading the same name
  // again gives the same object.
  EXPECT_EQ(turret.paint, Resources::Load<Paint>("Red"));
}

TEST_F(TemplateTest, ASceneRepeatsAndOverridesTemplatesAndWakesAsAWhole) {
  // Each repeated variable is a start and a step. With a count of 3, n runs 1, 2, 3 and x runs 0,
  // 1.5, 3, so the node named T3 stands at x = 3. The position needs a number, so a text that is
  // nothing but a mark has to turn into the value itself.
  WriteAsset("Scene.json", R"({"children": [{
    "template": "Turret", "name": "T${n}", "repeat": {"count": 3, "n": [1, 1], "x": [0, 1.5]},
    "position": ["${x}", 0, 0],
    "components": {"Turret": {"partner": "/T1"}},
    "overrides": {"Barrel": {"active": false}}}]})");
  runtime->Load({.scene = "Scene"});

  const Node& third = *Scene::Root().Find("T3");
  const Turret& first = *Scene::Root().Find("T1")->Get<Turret>();
  EXPECT_EQ(third.Position().x, 3);
  // The scene names a component that the template already has. The two are merged into one, which
  // keeps the template's range of 5 and gains the partner.
  EXPECT_EQ(third.Components().size(), 1u);
  EXPECT_EQ(third.Get<Turret>()->range, 5);
  EXPECT_TRUE(third.Get<Turret>()->partner == &first);
  EXPECT_FALSE(third.Find("Barrel")->IsActiveSelf());
  EXPECT_EQ(first.turretsAtWake, 3u);
}

TEST(Repetition, AppliesEachVariableInItsOrderToTheTextThoseBeforeItLeft) {
  // A value may write another's mark, and a name may hold a brace.
  const Json node = ParseJson(R"({"each": [{"a": "${b}", "b": 2, "c": "x", "a}b": 3}, {"a}b": 4, "a": 5}],
                                  "texts": ["${a}-${c}", "${b}", "${a}", "${a}b}", "${zz} ${c}"]})");
  // In the first row "${a}-${c}" becomes "${b}-${c}", then "2-${c}", then "2-x". A text that is
  // exactly one mark takes the value with its type and is finished, so "${a}" stays "${b}" there.
  // In the second row "a}b" comes first and claims the whole of "${a}b}", giving the number 4,
  // whereas in the first row a had already turned that text into "${b}b}" and then "2b}". Marks
  // without a variable are left as they stand.
  const auto expansions = ExpandRepetition(JsonReader(node, "Row.json"));
  ASSERT_EQ(expansions.size(), 2u);
  EXPECT_EQ(WriteJson(*expansions[0]), R"({"texts":["2-x",2,"${b}","2b}","${zz} x"]})");
  EXPECT_EQ(WriteJson(*expansions[1]), R"({"texts":["5-${c}","${b}",5,4,"${zz} ${c}"]})");
}

TEST_F(TemplateTest, ABadFileNamesItselfAndTheMemberAtFault) {
  const std::pair<const char*, const char*> cases[] = {
      {R"({"name": )", "Bad.json: The JSON is malformed"},
      {R"({"children": [{}, {"scale": [1]}]})", "Bad.json: $.children[1].scale: expected 3 numbers"},
      {R"({"components": {"Cannon": {}}})", "Bad.json: $.components.Cannon: unknown component type"},
      {R"({"components": {"Turret": {"rnage": 1}}})", "Bad.json: $.components.Turret.rnage: unknown member"},
      {R"({"components": {"Turret": {"partner": "Nobody"}}})", "Bad.json: $.components.Turret.partner: there is no"},
      {R"({"template": "Nothing"})", "Bad.json: $.template: there is no template"},
      {R"({"children": [{"template": "Bad"}]})", "Bad.json: the template includes itself"},
  };
  // The same file name is rewritten for every case, so a failed load must not be remembered, or
  // later cases would report an earlier message.
  for (const auto& [json, message] : cases) {
    WriteAsset("Bad.json", json);
    EXPECT_THAT([] { Resources::Find<Template>("Bad"); }, ThrowsMessage<FormatError>(HasSubstr(message)));
  }
  // None of the failed loads may leave a partly built node in the scene.
  EXPECT_EQ(Scene::CountNodes(), 0);

  const std::pair<const char*, const char*> settings[] = {
      {R"({"tint": "pale"})", "Pale.json: $.tint: expected #RRGGBB or #RRGGBBAA"},
      {R"({"tnit": "#FFFFFF"})", "Pale.json: $.tnit: unknown member"},
  };
  for (const auto& [json, message] : settings) {
    WriteAsset("Pale.json", json);
    EXPECT_THAT([] { Paint::LoadResource("Pale"); }, ThrowsMessage<FormatError>(HasSubstr(message)));
  }
}

// Whatever stands at the name is what is read: a link to a file will do, and anything else is refused, not waited on.
TEST_F(TemplateTest, AConfigurationFileThatIsNoFileIsRefusedWithWhy) {
  const TempFolder outside;
  outside.Write("Paint.json", R"({"tint": "#FF0000"})");
  // A null reason marks the one case that must load: a link to a regular file outside the asset
  // folder. The others must yield null and log exactly one error with the file's name and the
  // reason.
  const std::pair<Unreadable, const char*> thingsAndWhyTheyAreRefused[] = {
      {Unreadable::Pipe, "is not a regular file"}, {Unreadable::LinkToZeroes, "is not a regular file"},
      {Unreadable::HugeSparseFile, "larger than"}, {Unreadable::Folder, "is not a regular file"},
      {Unreadable::LinkOutside, nullptr},
  };
  for (const auto& [thing, why] : thingsAndWhyTheyAreRefused) {
    // A separate name for each kind keeps one case from finding the file or the result of another.
    const std::string name = "Paint" + std::to_string(static_cast<int>(thing));
    assetFolder.Plant(thing, name + ".json", outside.PathOf("Paint.json"));
    EXPECT_EQ(Resources::Find<Paint>(name) != nullptr, why == nullptr) << name;
    const std::vector<std::string> errors = log.TakeErrors();
    if (why) {
      EXPECT_THAT(errors, ElementsAre(AllOf(HasSubstr(name + ".json: "), HasSubstr(why))));
    } else {
      EXPECT_THAT(errors, IsEmpty()) << name;
    }
  }
}

}  // namespace
}  // namespace cindervale::test
