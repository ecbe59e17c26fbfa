#pragma once

#include <string_view>

namespace cindervale::engine {

class Node;

/// Builds the nodes of "<path>.glb" backstage, mirrored in x into the game's space. A glTF material named N is the
/// resource "Materials/N". Null when there is no such file, or a broken one, which is logged.
Node* ImportModel(std::string_view path);

}  // namespace cindervale::engine
