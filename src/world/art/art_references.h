#pragma once

#include <memory>
#include <vector>

#include "world/layer.h"

namespace cindervale::engine {
class Fields;
class Material;
class Mesh;
class Node;
class Sprite;
class Template;
class Texture;
}  // namespace cindervale::engine

// Art is shared and any piece of it may be missing, which is a null reference.
namespace cindervale::world {

using Prefab = std::shared_ptr<Template>;
using PrefabList = std::vector<Prefab>;
using MaterialRef = std::shared_ptr<Material>;
using MeshRef = std::shared_ptr<Mesh>;
using SpriteRef = std::shared_ptr<Sprite>;

}  // namespace cindervale::world
