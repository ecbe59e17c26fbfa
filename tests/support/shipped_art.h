#pragma once

#include <string>

#include <gtest/gtest.h>

#include "world/art/world_art.h"
#include "world/art/world_art_catalog.h"

namespace cindervale::test {

/// Fails the test, naming the file, where the shipped catalogue of the world's art is missing or cannot be read (a
/// malformed one throws its own error, which names it too). Called from a fixture's `SetUp`, it keeps the fixture's
/// tests from reading through the catalogue that is not there.
inline void RequireShippedCatalogue() {
  if (!world::WorldArt::Catalog()) {
    FAIL() << std::string(world::WorldArtCatalog::ResourcesPath) << ".json is missing or cannot be read.";
  }
}

}  // namespace cindervale::test
