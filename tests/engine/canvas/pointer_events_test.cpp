/*
 * Drives presses, moves, keys and the wheel through the input feed and checks which components
 * react, and in what order. Hits land on the topmost graphic, and events then travel up to a
 * parent that handles them. Card and Zone write their callbacks to the fixture's diary, while
 * buttons add to a shared click counter. The list tests turn pixel moves into scroll positions,
 * where 1 is the top and 0 the end.
 */
#include "engine/canvas/pointer_events.h"

#include "engine/canvas/button.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/canvases.h"
#include "engine/canvas/fade_group.h"
#include "engine/canvas/scroll_view.h"
#include "engine/input/input.h"
#include "support/canvas_fixture.h"

namespace cindervale::engine {
namespace {

using testing::ElementsAre;
using Diary = std::vector<std::string>;

// Writes its callbacks to a diary it does not own, so the order across several components can be
// compared. A click that ends a drag gets its own entry.
struct Card : Component, PressHandler, ClickHandler, DragHandler {
  explicit Card(Diary& diary) : diary(diary) {}
  void OnPointerDown(const PointerEvent&) override { diary.push_back("down"); }
  void OnPointerUp(const PointerEvent&) override { diary.push_back("up"); }
  void OnPointerClick(const PointerEvent& event) override { diary.push_back(event.dragging ? "drag click" : "click"); }
  void OnBeginDrag(const PointerEvent&) override { diary.push_back("begin"); }
  void OnEndDrag(const PointerEvent&) override { diary.push_back("end"); }
  Diary& diary;
};

// Notes events only while something is dragged, so plain pointer moves leave the diary alone.
// Entries name the dragged node first, then this one.
struct Zone : Component, HoverHandler, DropHandler {
  explicit Zone(Diary& diary) : diary(diary) {}
  void OnPointerEnter(const PointerEvent& event) override { Note("enter", event); }
  void OnPointerExit(const PointerEvent& event) override { Note("exit", event); }
  void OnDrop(const PointerEvent& event) override { Note("drop", event); }
  void Note(const std::string& what, const PointerEvent& event) {
    if (event.dragged) diary.push_back(what + " " + event.dragged->Name() + " " + GetNode().Name());
  }
  Diary& diary;
};

class PointerEventsTest : public test::CanvasTest {
 protected:
  // A transparent icon lies over the button, so hits land on the icon and a click has to travel up
  // to its parent.
  Button& BuildButton() {
    Build(R"({"name": "Panel", "components": {"Rect": {}, "FadeGroup": {}}, "children": [
      {"name": "Buy", "components": {"Rect": {}, "Image": {}, "Button": {}},
       "children": [{"name": "Icon", "components": {"Rect": {}, "Image": {"color": "#00000000"}}}]}]})");
    return Counted(The<Button>("Buy"));
  }

  // Rows is 1400 units tall in a view of 400, which leaves 1000 units to scroll. The row covers
  // 100 to 300 units from the top, so the middle of the screen, at 200, is on it.
  ScrollView& BuildList(const std::string& ends) {
    Build(R"({"name": "List", "components": {"Rect": {"size": [400, 400]}, "Image": {}, "ClipRect": {},
                                             "ScrollView": {"content": "Rows", "ends": ")" +
          ends + R"("}},
      "children": [{"name": "Rows", "components": {"Rect": {"top": [0, 0, 400, 1400]}},
        "children": [{"name": "Row", "components": {"Rect": {"top": [0, 100, 400, 200]}, "Image": {}, "Button": {}}}]}]})");
    Counted(The<Button>("Row"));
    return The<ScrollView>("List");
  }

  Button& Counted(Button& button) {
    button.Clicked.Subscribe([this] { ++clicks; });
    return button;
  }

  std::string HitAt(const Vec2& point) {
    const Graphic* hit = Canvases::HitAt(point);
    return hit ? hit->GetNode().Name() : "";
  }

  const Vec2 middle{270, 480};
  int clicks = 0;
  Diary diary;
};

TEST_F(PointerEventsTest, AClickBubblesToTheButtonAndNeedsBothEndsOnIt) {
  Button& button = BuildButton();
  Tap(middle);
  EXPECT_EQ(clicks, 1);

  Press(middle);
  RunFor(1);
  EXPECT_EQ(button.TargetGraphic()->Tint(), button.Tints().pressed);
  EXPECT_EQ(clicks, 1);
  // None of these three may click: a press that leaves the button, a press that starts outside it,
  // and a press that is cancelled.
  Release({10, 10});
  Press({10, 10});
  Release(middle);
  Press(middle);
  InputFeed::CancelPointers();
  RunFor(0.2);
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(button.TargetGraphic()->Tint(), Color::White);

  InputFeed::PressKey(Key::Enter);
  Step();
  EXPECT_EQ(clicks, 2);
}

TEST_F(PointerEventsTest, GroupsDisableButtonsAndLetPointersThrough) {
  Button& button = BuildButton();
  FadeGroup& group = The<FadeGroup>("Panel");
  group.SetInteractable(false);
  Tap(middle);
  EXPECT_EQ(clicks, 0);
  EXPECT_EQ(button.TargetGraphic()->Tint(), button.Tints().disabled);

  group.SetAlpha(0);
  // Alpha 0 hides the icon but still lets it take hits; SetBlocksHits decides that.
  EXPECT_EQ(HitAt(middle), "Icon");
  group.SetBlocksHits(false);
  EXPECT_EQ(HitAt(middle), "");
}

TEST_F(PointerEventsTest, HitsFollowSortingRotationAndHitTesters) {
  Build(R"({"name": "Low", "components": {"Rect": {}, "Image": {}}})");
  Build(R"({"name": "Bar", "rotation": [0, 0, 90], "components": {"Rect": {"size": [400, 20]}, "Image": {}}})");
  EXPECT_EQ(HitAt(middle), "Bar");
  // Turned by 90 degrees, the bar is 10 pixels wide and 200 tall, so 90 up is on it and 20 to the
  // side is off.
  EXPECT_EQ(HitAt(middle + Vec2(0, 90)), "Bar");
  EXPECT_EQ(HitAt(middle + Vec2(20, 0)), "Low");

  Canvas& lifted = Named("Low").Add<Canvas>();
  lifted.SetOverrideSorting(true);
  lifted.SetSortingOrder(5);
  // Once lifted to its own sorting, Low takes no hits until its canvas has a HitTester.
  EXPECT_EQ(HitAt(middle + Vec2(20, 0)), "");
  Named("Low").Add<HitTester>();
  EXPECT_EQ(HitAt(middle), "Low");
}

TEST_F(PointerEventsTest, DragsAndDropsAcrossAClip) {
  Build(R"({"name": "Card", "components": {"Rect": {"top": [0, 0, 200, 200]}, "Image": {}}})").Add<Card>(diary);
  Build(R"({"name": "Bag", "components": {"Rect": {"size": [400, 400]}, "ClipRect": {}}, "children": [
    {"name": "Cell", "components": {"Rect": {"size": [200, 800]}, "Image": {}}}]})")
      .Add<Zone>(diary);
  Named("Cell").Add<Zone>(diary);
  const Vec2 card = CenterOf("Card");
  // This point is inside the tall cell, which reaches up to 680, but above the bag's clip, which
  // ends at 580, so no zone may be entered here.
  const Vec2 clippedAway = middle + Vec2(0, 150);

  Press(card);
  MoveTo(clippedAway);
  MoveTo(middle);
  MoveTo(clippedAway);
  MoveTo(middle);
  Release(middle);
  // Enter and exit go from the cell up to the bag, but the drop stops at the cell and comes before
  // the drag ends.
  EXPECT_THAT(std::exchange(diary, {}),
              ElementsAre("down", "begin", "enter Card Cell", "enter Card Bag", "exit Card Cell", "exit Card Bag",
                          "enter Card Cell", "enter Card Bag", "up", "drop Card Cell", "end"));

  Press(card);
  // A move of 5 pixels is still a click, while 20 begin a drag. The second click still arrives
  // because the pointer is over the card, but it is marked as dragging.
  Release(card + Vec2(5, 0));
  Press(card);
  Release(card + Vec2(20, 0));
  EXPECT_THAT(std::exchange(diary, {}), ElementsAre("down", "up", "click", "down", "begin", "up", "drag click", "end"));

  Press(card);
  MoveTo(clippedAway);
  Named("Card").Destroy();
  Step();
  Release(middle);
  // With the card gone, the release must reach neither it nor a zone.
  EXPECT_THAT(diary, ElementsAre("down", "begin"));
}

TEST_F(PointerEventsTest, TwoFingersPressTwoButtons) {
  BuildButton();
  Counted(*Build(R"({"components": {"Rect": {"bottom": [0, 0, 100, 100]}, "Image": {}, "Button": {}}})").Get<Button>());
  Press(middle, 0);
  Press({10, 10}, 1);
  Release(middle, 0);
  Release({10, 10}, 1);
  EXPECT_EQ(clicks, 2);
}

TEST_F(PointerEventsTest, ADragScrollsInsteadOfClickingAndCoastsToTheEnd) {
  ScrollView& list = BuildList("Clamped");
  Press(middle);
  for (int step = 1; step <= 4; ++step) MoveTo(middle + Vec2(0, 20 * step));
  // The first 20 pixels only start the drag; the other 60 are 120 of the 1000 units.
  EXPECT_NEAR(list.NormalizedPosition(), 1 - 120.0 / 1000, 1e-9);
  Release(middle + Vec2(0, 80));
  RunFor(0.1);
  EXPECT_LT(list.NormalizedPosition(), 0.8);
  EXPECT_EQ(clicks, 0);

  // A press must catch the coasting list and hold it still.
  Press(middle);
  const double caught = list.NormalizedPosition();
  RunFor(0.2);
  EXPECT_EQ(list.NormalizedPosition(), caught);
  for (int step = 1; step <= 4; ++step) MoveTo(middle + Vec2(0, 60 * step));
  Release(middle + Vec2(0, 240));
  RunFor(2);
  EXPECT_NEAR(list.NormalizedPosition(), 0, 1e-9);
}

TEST_F(PointerEventsTest, AnElasticListSpringsBackAndThenRests) {
  ScrollView& list = BuildList("Elastic");
  Press(middle);
  MoveTo(middle - Vec2(0, 20));
  MoveTo(middle - Vec2(0, 120));
  // Without resistance, 100 pixels past the top would be 200 units and read 1.2.
  EXPECT_THAT(list.NormalizedPosition(), testing::AllOf(testing::Gt(1.05), testing::Lt(1.2)));
  Release(middle - Vec2(0, 120));
  RunFor(2);
  EXPECT_NEAR(list.NormalizedPosition(), 1, 1e-3);

  const auto settled = canvas.SubtreeStamp();
  RunFor(0.5);
  EXPECT_EQ(canvas.SubtreeStamp(), settled);
}

TEST_F(PointerEventsTest, TheWheelScrollsTheListUnderTheMouse) {
  ScrollView& list = BuildList("Elastic");
  list.SetNormalizedPosition(0.5);
  for (const Vec2& mouse : {Vec2(5, 5), middle}) {
    InputFeed::TurnWheel(-2);
    MoveTo(mouse, Pointer::MouseId);
  }
  // The turn at (5, 5) is off the list and must not count; the one over it moves 80 units a notch.
  EXPECT_NEAR(list.NormalizedPosition(), 0.5 - 160.0 / 1000, 1e-9);
}

}  // namespace
}  // namespace cindervale::engine
