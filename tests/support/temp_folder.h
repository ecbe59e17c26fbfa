#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace cindervale::test {

/// What a data folder may hold, by accident or by malice, where the game expects one of its files.
enum class Unreadable { Pipe, LinkToZeroes, HugeSparseFile, Folder, LinkOutside };
inline constexpr Unreadable EveryUnreadable[] = {Unreadable::Pipe, Unreadable::LinkToZeroes, Unreadable::HugeSparseFile,
                                                 Unreadable::Folder, Unreadable::LinkOutside};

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
  /// Everything directly inside, whatever it is, sorted.
  std::vector<std::string> EntryNames() const;

  /// Plants the thing at the name, a link to `outside` for `LinkOutside`, and answers how `Describe` shows it.
  std::string Plant(Unreadable thing, std::string_view name, const std::string& outside = "/nowhere") const;
  /// "file of N bytes", "folder", "link to TARGET", "pipe", "other", or "" when nothing is there; a link is not
  /// followed.
  std::string Describe(std::string_view name) const;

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
