/*
 * Builds a canvas that takes input, fills it with nodes from JSON, and plays a pointer on it.
 * Input is fed first and a frame run after it, so the event router has handled it when the call
 * returns.
 */
#include "support/canvas_fixture.h"

#include <nlohmann/json.hpp>

#include "engine/canvas/canvas.h"
#include "engine/canvas/event_router.h"
#include "engine/input/input.h"
#include "engine/scene/template.h"

namespace cindervale::test {

using namespace engine;

CanvasTest::CanvasTest() : canvas(Node::Create("Canvas")) {
  canvas.Add<Canvas>();
  canvas.Add<ScreenScaler>();
  canvas.Add<HitTester>();
  Node::Create("Events").Add<EventRouter>();
}

Node& CanvasTest::Build(std::string_view json) {
  // Kept in a local, so the parsed document outlives the reader over it.
  const Json parsed = ParseJson(json);
  return Template::FromJson(JsonReader(parsed, "test"))->Instantiate(&canvas);
}

Node& CanvasTest::Named(std::string_view name) const { return *Handle<Node>(canvas.FindDescendant(name)); }

void CanvasTest::Press(const Vec2& point, int pointerId) {
  InputFeed::Press(pointerId, point);
  Step();
}

void CanvasTest::MoveTo(const Vec2& point, int pointerId) {
  InputFeed::Move(pointerId, point);
  Step();
}

void CanvasTest::Release(const Vec2& point, int pointerId) {
  InputFeed::Release(pointerId, point);
  Step();
}

void CanvasTest::Tap(const Vec2& point) {
  // No frame runs between press and release, so both reach the router in one frame. The Step after
  // Release gives the effects of the tap a frame of their own.
  InputFeed::Press(Finger, point);
  Release(point);
  Step();
}

}  // namespace cindervale::test
