#pragma once

#include <string_view>

#include "world/art/world_art_catalog.h"

namespace cindervale::world {

class WorldArt {
 public:
  WorldArt() = delete;

  /// Loaded on first use. Null when the asset is missing, and everything then falls back to built-in shapes.
  static const std::shared_ptr<WorldArtCatalog>& Catalog();
  /// Forgets the catalogue, so that the next access loads it again.
  static void ResetStatics();

  /// A copy at the origin of `parent` (null: of the scene), unrotated, at its authored scale; null without a template.
  /// A blank name keeps the template's.
  static Node* InstantiatePrefab(const Prefab& prefab, Node* parent, std::string_view instanceName = {});
};

}  // namespace cindervale::world
