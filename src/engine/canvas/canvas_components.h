#pragma once

namespace cindervale::engine {

/// Gives the canvas components their names in data files.
void RegisterCanvasComponents();

}  // namespace cindervale::engine
