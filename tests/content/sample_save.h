#pragma once

#include <string>

#include "engine/io/file_system.h"
#include "engine/io/resources.h"

namespace cindervale::test {

/// A version 13 save with every member filled in. The assets are a link into the source tree, which leads to it.
inline std::string SampleSave() {
  return engine::FileSystem::Disk().Read(engine::Resources::ShippedRoot() + "/../tests/content/data/save_v13.json");
}

}  // namespace cindervale::test
