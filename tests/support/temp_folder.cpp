#include "support/temp_folder.h"

#include <cstdlib>
#include <filesystem>

#include "engine/io/data_folder.h"
#include "engine/io/preferences.h"

namespace cindervale::test {

using engine::FileSystem;

TempFolder::TempFolder() : _path(std::filesystem::temp_directory_path() / "cindervale-XXXXXX") {
  if (!mkdtemp(_path.data())) throw engine::FileError("Could not create " + _path);
}

TempFolder::~TempFolder() {
  std::error_code ignored;
  std::filesystem::remove_all(_path, ignored);
}

std::string TempFolder::PathOf(std::string_view name) const { return engine::JoinPath(_path, name); }

bool TempFolder::Has(std::string_view name) const { return FileSystem::Disk().Exists(PathOf(name)); }

std::string TempFolder::Read(std::string_view name) const { return FileSystem::Disk().Read(PathOf(name)); }

void TempFolder::Write(std::string_view name, std::string_view bytes) const {
  FileSystem::Disk().CreateFolder(engine::ParentPath(PathOf(name)));
  FileSystem::Disk().OpenWriter(PathOf(name))->Write(bytes);
}

std::vector<std::string> TempFolder::FileNames() const {
  std::vector<std::string> names;
  for (const engine::FileEntry& file : FileSystem::Disk().ListFiles(_path)) names.push_back(file.Name);
  return names;
}

TempDataFolder::TempDataFolder() {
  engine::DataFolder::SetPath(Path());
  engine::Preferences::Open();
}

TempDataFolder::~TempDataFolder() {
  engine::Preferences::Close();
  engine::DataFolder::SetPath("");
}

}  // namespace cindervale::test
