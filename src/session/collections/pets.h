#pragma once

#include "content/shared/player_progress.h"
#include "session/layer.h"

namespace cindervale::session {

struct SessionState;

/// Pets, of which one comes along and raises income. Recruiting one twice gives shards that level it up.
class Pets {
 public:
  static constexpr int PetRecruitGemCost = 150;

  explicit Pets(SessionState& state) : _state(state) {}

  /// Of the companion; 0 without one.
  int CurrentPetLevel() const;
  int CurrentPetShards() const;
  int CurrentPetUpgradeShardCost() const;

  bool RecruitPet();
  bool SelectPet(int petId);
  bool UpgradePet();

 private:
  bool HasCompanion() const;

  SessionState& _state;
};

}  // namespace cindervale::session
