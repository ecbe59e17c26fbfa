/*
 * Looks the session up through the screen on each call, through a `Handle` so that a null one
 * throws.
 */
#include "ui/screen/screen_feature.h"

#include "session/cindervale_game.h"
#include "ui/screen/screen.h"

namespace cindervale::ui {

WidgetFactory& ScreenFeature::Widgets() const { return _ui.Widgets(); }

CindervaleGame& ScreenFeature::Game() const { return *Handle<CindervaleGame>(_ui.Session()); }

PlayerProgress& ScreenFeature::Progress() const { return Game().Progress(); }

}  // namespace cindervale::ui
