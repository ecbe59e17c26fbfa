#pragma once

#include "content/layer.h"

namespace cindervale::content {

/// The layer's load hook: forgets the tables, the texts, the language and the live record. The developers' switches
/// are not its to reset, since they are turned on before the game starts and go off with their `ScopedSwitch`.
void ResetContentStatics();

}  // namespace cindervale::content
