/*
 * Fades or disables a subtree; a change of interactability must retint the controls beneath, since
 * they read the groups only when asked.
 */
#include "engine/canvas/fade_group.h"

#include "engine/canvas/control.h"
#include "engine/scene/fields.h"

namespace cindervale::engine {

void FadeGroup::SetAlpha(double alpha) {
  // Written so that NaN, which fails the comparison, becomes 0 like a negative value.
  alpha = alpha > 0 ? Clamp01(alpha) : 0;
  if (std::exchange(_alpha, alpha) != alpha) GetNode().MarkChanged();
}

void FadeGroup::SetInteractable(bool interactable) {
  if (std::exchange(_interactable, interactable) != interactable) RetintControls();
}

void FadeGroup::Describe(Fields& fields) {
  fields("alpha", _alpha)("interactable", _interactable)("blocksHits", _blocksHits);
}

void FadeGroup::OnEnable() {
  if (!_interactable) RetintControls();
}

void FadeGroup::OnDisable() {
  if (!_interactable) RetintControls();
}

void FadeGroup::RetintControls() const {
  for (Control* control : GetNode().GetAllInChildren<Control>()) control->Retint();
}

}  // namespace cindervale::engine
