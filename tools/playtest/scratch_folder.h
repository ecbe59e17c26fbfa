#pragma once

#include <string>

namespace cindervale::playtest {

/// The data folder of a run that names none. It is removed with everything in it.
class ScratchFolder {
 public:
  /// Throws when no folder can be made.
  ScratchFolder();
  ~ScratchFolder();
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;

  const std::string& Path() const { return _path; }

 private:
  std::string _path;
};

}  // namespace cindervale::playtest
