#pragma once

#include "engine/canvas/canvas_rect.h"

namespace cindervale::engine {

/// Cuts off what is drawn and hit beneath its node at the upright box around its rectangle. Overlay canvases only.
class ClipRect final : public Widget {};

}  // namespace cindervale::engine
