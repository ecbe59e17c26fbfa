#pragma once

#include "content/content_statics.h"
#include "support/canvas_fixture.h"
#include "widgets/ui_components.h"

namespace cindervale::test {

/// A canvas whose data may use the screen's small components.
class ComponentsTest : public CanvasTest {
 protected:
  ComponentsTest() {
    content::ResetContentStatics();
    ui::ResetUiComponentStatics();
    ui::RegisterUiComponents();
  }
};

}  // namespace cindervale::test
