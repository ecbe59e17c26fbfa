/*
 * Brings the engine's process-wide services up, steps them frame by frame and takes them down
 * again. A Runtime has no data of its own: its constructor and destructor reset static state,
 * which is what lets one runtime follow another. Much of the code is therefore a matter of order,
 * both within a frame and during shutdown.
 */
#include "engine/runtime.h"

#include "engine/canvas/canvases.h"
#include "engine/canvas/event_router.h"
#include "engine/core/errors.h"
#include "engine/core/log.h"
#include "engine/core/main_thread.h"
#include "engine/core/task.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/io/data_folder.h"
#include "engine/io/preferences.h"
#include "engine/io/resources.h"
#include "engine/render/rendering.h"
#include "engine/scene/scene.h"
#include "engine/scene/update_schedule.h"

namespace cindervale::engine {
namespace {

void RunHooks(const LoadPlan::Hooks& hooks) {
  for (const auto& hook : hooks) {
    try {
      hook();
    } catch (const FormatError&) {
      throw;
    } catch (...) {
      Log::Exception();
    }
  }
}

}  // namespace

Runtime::Runtime(RuntimeSettings settings) {
  Application::Current() = std::move(settings.application);
  Screen::Current() = settings.screen;
  Time::Reset();
  Rendering::Reset();
  Canvases::Open();
  InputFeed::Reset();
  MainThread::Reset();

  // The list runs from strongest to weakest, so the shipped assets go last and any override wins
  // over them.
  settings.assetOverrides.push_back(Resources::ShippedRoot());
  Resources::Reset(std::move(settings.assetOverrides));
  // Preferences live in the data folder, so its path is set before they open.
  DataFolder::SetPath(std::move(settings.dataFolder));
  Preferences::Open();
  Scene::Open();
}

Runtime::~Runtime() {
  Scene::Quit();
  Preferences::Flush();

  // Tasks go before the scene, while what their locals refer to is still there, and again for those it started.
  TaskScheduler::AbandonAll();
  Scene::Close();
  TaskScheduler::AbandonAll();
  RoutineScheduler::Clear();
  UpdateSchedule::Clear();
  Canvases::Close();
  Rendering::Reset();
  MainThread::Reset();
  // Disable and destroy callbacks run while the scene closes, after the first flush; this one
  // saves what they changed.
  Preferences::Flush();
  Preferences::Close();
  DataFolder::SetPath({});
  Resources::Reset({});
}

void Runtime::Load(const LoadPlan& plan) {
  RunHooks(plan.resetStatics);
  RunHooks(plan.beforeScene);
  Scene::Load(plan.scene, plan.editScene);
  // Checked before the last hooks, so none of `afterScene` runs on a scene with a component that
  // failed to wake.
  if (const auto& failure = Scene::FirstWakeFailure()) throw InvalidOperationError(*failure);
  RunHooks(plan.afterScene);
}

void Runtime::Step(double seconds) {
  Time::Advance(seconds);
  InputFeed::BeginFrame();
  EventRouter::RunFrame();
  MainThread::RunPosted();
  UpdateSchedule::Update();
  RoutineScheduler::ResumeDue();
  TaskScheduler::PollWaits();
  UpdateSchedule::LateUpdate();
  Canvases::RunFrame();
  Rendering::RunFrame();
  // Component::Destroy only queues the removal, so a component destroyed in an update still exists
  // through late update and drawing, and goes here.
  Scene::DestroyDoomed();
}

void Runtime::SetPaused(bool paused) {
  Scene::Pause(paused);
  if (paused) Preferences::Flush();
}

void Runtime::SetFocused(bool focused) {
  Application::Current().hasFocus = focused;
  Scene::Focus(focused);
  if (!focused) Preferences::Flush();
}

}  // namespace cindervale::engine
