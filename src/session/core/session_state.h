#pragma once

#include <memory>
#include <vector>

#include "content/shared/definitions.h"
#include "engine/scene/component.h"
#include "session/core/companions.h"
#include "session/core/progress_saver.h"
#include "session/core/round_state.h"
#include "session/core/toaster.h"

namespace cindervale::engine {
class Camera;
}
namespace cindervale::world {
class EnemyActor;
class Stage1EnvironmentStreamer;
}  // namespace cindervale::world

namespace cindervale::session {

/// The parts of the scene that the session plays in. Any of them may be destroyed under it.
struct StageBindings {
  Handle<Camera> MainCamera;
  /// The camera's node, which is where the player is.
  Handle<Node> Player;
  Handle<Node> WorldRoot;
  Handle<Stage1EnvironmentStreamer> GroundTreadmill;
  double WalkableGroundHeight = 0;
  /// Of the stage being played.
  StageDefinition Definition;
};

/// What every feature of the session works on. It lives as long as they do.
struct SessionState {
  SessionState(Component& host, SessionEvents& events) : Host(host), Events(events), Toasts(events), Saver(*this) {}

  /// Runs the features' routines, all of which a new main round stops.
  Component& Host;
  SessionEvents& Events;
  Toaster Toasts;
  ProgressSaver Saver;
  RoundState Round;
  StageBindings Stage;
  /// In spawn order, dying ones included. One list for the whole session, which rounds in flight share.
  const std::shared_ptr<std::vector<Handle<EnemyActor>>> Enemies = std::make_shared<std::vector<Handle<EnemyActor>>>();
  /// The last boss to die, which is no longer listed but shows until it has faded.
  Handle<EnemyActor> FallenBoss;

  /// A reload or a reset replaces it: do not keep the reference.
  PlayerProgress& Progress() const;
  double PlayerDepth() const;
  /// Above 1 while a rebirth's boost lasts.
  float SpeedMultiplier() const;
  /// This frame's share of the round: its scaled time, boosted in the main mode.
  double RoundStep() const;
  bool IsListed(const EnemyActor* enemy) const;
  /// In the main mode and not between rounds, so that another mode or a rebirth may begin.
  bool CanLeaveRound() const;

  /// Null where the node has no such companion.
  IGameScreen* ScreenUi() const;
  IReviewPrompt* ReviewPrompt() const;

  /// Wraps a callback that may come after the session has gone; it then does nothing.
  template <class Callback>
  auto WhileAlive(Callback callback) const {
    return [host = Handle<Component>(Host), callback = std::move(callback)](auto... args) {
      if (host) callback(args...);
    };
  }

  /// Has `StateChanged` raised late in this frame.
  void NotifyState() { _stateDirty = true; }
  void PublishState();

 private:
  bool _stateDirty = false;
};

}  // namespace cindervale::session
