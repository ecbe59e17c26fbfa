#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace cindervale::test {

/// A fresh folder on the disk, removed with everything in it on destruction.
/// Its helpers go straight to the disk, past any file system a test has installed.
class TempFolder {
 public:
  TempFolder();
  ~TempFolder();
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  const std::string& Path() const { return _path; }
  std::string PathOf(std::string_view name) const;

  bool Has(std::string_view name) const;
  std::string Read(std::string_view name) const;
  /// Creates the folders on the way.
  void Write(std::string_view name, std::string_view bytes) const;
  /// The files directly inside, sorted.
  std::vector<std::string> FileNames() const;

 private:
  std::string _path;
};

/// A temporary folder that is the data folder, with empty preferences open in it, for as long as it lives.
class TempDataFolder : public TempFolder {
 public:
  TempDataFolder();
  ~TempDataFolder();
};

}  // namespace cindervale::test
