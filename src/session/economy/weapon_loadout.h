#pragma once

#include <functional>
#include <string_view>

#include "content/shared/player_progress.h"
#include "session/layer.h"

namespace cindervale::session {

struct Combat;
struct SessionState;

inline constexpr std::string_view WeaponBagFullMessage = "무기 칸이 가득 찼어요";

/// Moves weapons between the three equipment slots and the cells of the bag.
class WeaponLoadout {
 public:
  WeaponLoadout(SessionState& state, Combat& combat) : _state(state), _combat(combat) {}

  /// The slot's old weapon takes the place that the new one left.
  bool EquipWeapon(int instanceId, int slot);
  /// Into the first free cell when the preferred one is none or taken.
  bool UnequipWeapon(int instanceId, int preferredCell);
  bool MoveWeaponToEmptyCell(int instanceId, int cell);
  bool SwapWeaponCells(int sourceId, int targetId);

  /// A commit that may change what the player holds: the guns on screen follow the record, whichever way it goes.
  bool CommitAndRearm(std::string_view failureMessage, const std::function<void(PlayerProgress&)>& change);

 private:
  bool SwapCells(int first, int second);

  SessionState& _state;
  Combat& _combat;
};

}  // namespace cindervale::session
