#pragma once

#include <string>
#include <string_view>

#include "engine/io/file_system.h"

namespace cindervale::engine {

/// The folder that holds what outlives a launch: the save, the preferences, the logs.
class DataFolder {
 public:
  /// "$XDG_DATA_HOME/<application>", or "~/.local/share/<application>", where "~" is $HOME or else the home of the
  /// account the game runs as. An empty or relative variable counts as unset. Throws `FileError` without a home folder.
  static std::string DefaultPath(std::string_view application);

  /// Set at start, before other threads run, to the folder as the player named it; "" unsets it. The game names the
  /// folder and everything in it from the root (`FromRoot`), so that what it tells the player can be found from
  /// anywhere, and the disk opens what the player named (`OnDisk`).
  static void SetPath(std::string folder);
  static bool IsSet();
  /// Named from the root. Throws `FileError` while unset, so that nothing is ever written to a place nobody chose.
  static const std::string& Path();
  static std::string PathOf(std::string_view name);
  /// What the disk opens for a path that the game names: the folder, or a path in it, through the folder's name as the
  /// player gave it, since the name from the root, longer by the folder the game was started in, may pass the system's
  /// limit on a path where theirs did not. Any other path as it is.
  static std::string OnDisk(const std::string& path);
};

/// Another running copy of the game holds the data folder.
class DataFolderInUse : public FileError {
 public:
  using FileError::FileError;
};

/// Creates the folder, as the player named it, and keeps other copies of the game out of it; what it throws names the
/// folder from the root. The system lets go of the lock when the process ends, however it ends. Throws
/// `DataFolderInUse`, or `FileError` when the folder cannot be used at all.
class DataFolderLock {
 public:
  explicit DataFolderLock(const std::string& folder);
  ~DataFolderLock();
  DataFolderLock(const DataFolderLock&) = delete;
  DataFolderLock& operator=(const DataFolderLock&) = delete;

 private:
  int _descriptor;
};

}  // namespace cindervale::engine
