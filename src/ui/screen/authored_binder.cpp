/*
 * Both click lookups go through the binder's noting finds, so a missing button is recorded under
 * its path, and the null still goes on to `BindRuntimeClick` and back to the caller.
 */
#include "ui/screen/authored_binder.h"

#include <utility>

namespace cindervale::ui {

Button* AuthoredBinder::Click(std::string_view path, ClickAction action) const {
  Button* button = Find<Button>(path);
  BindRuntimeClick(button, std::move(action));
  return button;
}

Button* AuthoredBinder::ClickBelow(std::string_view name, ClickAction action) const {
  Button* button = Below<Button>(name);
  BindRuntimeClick(button, std::move(action));
  return button;
}

void AuthoredBinder::NoteMissing(std::string_view what) const {
  // A missing root was noted when it was looked for.
  if (_unbound && _root) _unbound->push_back(_root->Path().append("/").append(what));
}

}  // namespace cindervale::ui
