/*
 * Enters the canvas component classes in the `ComponentTypes` registry, each under the name by
 * which data files refer to it, in one call that has to come before those names are looked up.
 */
#include "engine/canvas/canvas_components.h"

#include "engine/canvas/button.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/clip_rect.h"
#include "engine/canvas/event_router.h"
#include "engine/canvas/fade_group.h"
#include "engine/canvas/image.h"
#include "engine/canvas/layout_rules.h"
#include "engine/canvas/mesh_effects.h"
#include "engine/canvas/scroll_view.h"
#include "engine/canvas/text_field.h"
#include "engine/canvas/text_label.h"
#include "engine/scene/template.h"

namespace cindervale::engine {

// The names are part of the data format, so renaming a class leaves its string alone, while
// changing a string breaks the files that use it. Some differ from their class: `CanvasRect` is
// "Rect" and `TextLabel` is "Text".
void RegisterCanvasComponents() {
  ComponentTypes::Add<CanvasRect>("Rect");
  ComponentTypes::Add<Canvas>("Canvas");
  ComponentTypes::Add<ScreenScaler>("ScreenScaler");
  ComponentTypes::Add<HitTester>("HitTester");
  ComponentTypes::Add<EventRouter>("EventRouter");
  ComponentTypes::Add<FadeGroup>("FadeGroup");
  ComponentTypes::Add<ClipRect>("ClipRect");
  ComponentTypes::Add<Image>("Image");
  ComponentTypes::Add<TextLabel>("Text");
  ComponentTypes::Add<OutlineEffect>("Outline");
  ComponentTypes::Add<ShadowEffect>("Shadow");
  ComponentTypes::Add<GridLayout>("GridLayout");
  ComponentTypes::Add<SizeFitter>("SizeFitter");
  ComponentTypes::Add<AspectFitter>("AspectFitter");
  ComponentTypes::Add<Button>("Button");
  ComponentTypes::Add<ScrollView>("ScrollView");
  ComponentTypes::Add<TextField>("TextField");
}

}  // namespace cindervale::engine
