/*
 * Holds one shared catalogue, fetched on demand, and places copies of templates in the scene.
 */
#include "world/art/world_art.h"

#include "engine/core/unicode.h"
#include "engine/io/resources.h"
#include "engine/scene/template.h"

namespace cindervale::world {
namespace {

std::shared_ptr<WorldArtCatalog> catalog;

}  // namespace

const std::shared_ptr<WorldArtCatalog>& WorldArt::Catalog() {
  // A failed load leaves the pointer null, so the next call tries again.
  if (!catalog) catalog = Resources::Load<WorldArtCatalog>(WorldArtCatalog::ResourcesPath);
  return catalog;
}

void WorldArt::ResetStatics() { catalog.reset(); }

Node* WorldArt::InstantiatePrefab(const Prefab& prefab, Node* parent, std::string_view instanceName) {
  if (!prefab) return nullptr;
  Node& instance = prefab->Instantiate(parent);
  if (!IsBlank(instanceName)) instance.SetName(std::string(instanceName));
  // Replaces whatever position and rotation the template's root was authored with.
  instance.SetLocalPosition(Vec3(0));
  instance.SetLocalRotation(NoRotation);
  return &instance;
}

}  // namespace cindervale::world
