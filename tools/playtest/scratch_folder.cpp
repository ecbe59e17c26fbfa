/*
 * Makes a uniquely named folder in the system's temporary directory and deletes it on destruction.
 */
#include "playtest/scratch_folder.h"

#include <cstdlib>
#include <filesystem>

#include "engine/io/file_system.h"

namespace cindervale::playtest {

ScratchFolder::ScratchFolder() : _path(std::filesystem::temp_directory_path() / "cindervale-playtest-XXXXXX") {
  // mkdtemp replaces the X's in place, so _path then holds the real name.
  if (!mkdtemp(_path.data())) throw engine::FileError("No temporary folder could be made.");
}

ScratchFolder::~ScratchFolder() {
  // With an error code remove_all reports failure without throwing, which would end the program
  // here.
  std::error_code ignored;
  std::filesystem::remove_all(_path, ignored);
}

}  // namespace cindervale::playtest
