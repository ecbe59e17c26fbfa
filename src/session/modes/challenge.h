#pragma once

#include "engine/scene/routine.h"
#include "ports/completion.h"
#include "session/rounds/side_mode.h"

namespace cindervale::session {

class EnemySpawner;
class MainRounds;
class RewardedAds;
class RoundEnding;
struct SessionState;

/// A short timed fight for gems. A win raises its level and leaves a bonus to be had for an ad; a loss costs nothing.
class Challenge final : public SideMode {
 public:
  Challenge(SessionState& state, MainRounds& rounds, RoundEnding& ending, EnemySpawner& spawner, RewardedAds& ads)
      : _state(state), _rounds(rounds), _ending(ending), _spawner(spawner), _ads(ads) {}

  bool StartChallenge();
  bool ExitChallenge();

  /// What an ad makes of a win's gems: at least 1.
  static int ChallengeRewardedMultiplier();
  /// The gems that the ad adds.
  static int ChallengeRewardedBonus(int clearedLevel);
  int PendingChallengeBonusGems() const;
  bool RequestChallengeRewardedBonus(Completion completed);

 private:
  /// The crowd and the clock are on the field from the first frame that shows the challenge, still until it begins.
  void SetUpField();
  Routine Begin();
  Routine Exit();
  void SettleClear() override;
  void OnTimeUp() override;
  bool GrantBonus(int gems);

  SessionState& _state;
  MainRounds& _rounds;
  RoundEnding& _ending;
  EnemySpawner& _spawner;
  RewardedAds& _ads;
};

}  // namespace cindervale::session
