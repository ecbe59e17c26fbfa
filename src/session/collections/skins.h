#pragma once

#include "session/layer.h"

namespace cindervale::session {

struct Combat;
struct SessionState;

/// The cat's looks, bought in a fixed order. Every one owned adds its bonus, worn or not.
class Skins {
 public:
  Skins(SessionState& state, Combat& combat) : _state(state), _combat(combat) {}

  int NextSkinUnlockCost() const;
  bool UnlockNextSkin();
  bool SelectSkin(int index);

 private:
  SessionState& _state;
  Combat& _combat;
};

}  // namespace cindervale::session
