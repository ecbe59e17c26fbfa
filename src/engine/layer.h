#pragma once

/// Scene, drawing, canvas, text, sound, input and files. Knows nothing of cats or coins.
namespace cindervale::engine {}
