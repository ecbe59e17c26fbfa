#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "content/layer.h"
#include "engine/io/file_system.h"

namespace cindervale::content {

/// The save was refused because the game could not read it back; the last one is kept.
class SaveTooLarge : public engine::FileError {
 public:
  using FileError::FileError;
};

/// The bytes of the save file and of the files beside it. Whatever fails, the last whole save stays on the disk.
/// Operations throw `FileError` unless they say otherwise.
class SaveFile {
 public:
  static std::string Path();
  /// Never throws.
  static bool Exists();

  /// Without a byte-order mark.
  static std::string Read();
  /// Refuses a text larger than the game reads back. A folder where the temporary file goes is set aside.
  void Write(std::string_view text);

  /// Sets the file's bytes aside under a name with the reason, and answers that name. When that is impossible it
  /// answers "", and `Write` refuses to replace them until `MarkReadable`. Never throws.
  std::string Quarantine(std::string_view reason);
  void MarkReadable() { _mustNotOverwrite = false; }
  /// Keeps a text that was never in the file under such a name, and answers it; "" if it could not.
  static std::string QuarantineText(std::string_view text, std::string_view reason);

  /// The temporary file of an earlier save that never finished, if it can be read. Never throws.
  static std::optional<std::string> ReadUnfinished();
  /// Declares that file the only whole save: it is put in place before anything else is written.
  void KeepUnfinished() { _temporaryIsOnlySave = true; }

 private:
  void MakeWayForTemporaryFile();
  void ReplaceFile();

  bool _mustNotOverwrite = false;
  bool _temporaryIsOnlySave = false;
};

}  // namespace cindervale::content
