#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include "content/content_statics.h"
#include "engine/io/file_system.h"
#include "engine/io/resources.h"
#include "support/engine_fixture.h"

namespace cindervale::test {

/// A running engine whose content layer has loaded nothing yet.
class ContentTest : public EngineTest {
 protected:
  ContentTest() { content::ResetContentStatics(); }
  ~ContentTest() override { content::ResetContentStatics(); }

  /// Overrides a table under "Balance" from the next query on.
  void WriteTable(const std::string& name, std::string_view text) {
    WriteAsset("Balance/" + name + ".csv", text);
    content::ResetContentStatics();
  }

  static std::string ShippedTable(const std::string& name) {
    return engine::FileSystem::Disk().Read(engine::Resources::ShippedRoot() + "/Balance/" + name + ".csv");
  }

  /// The table with `row` in place of the first row that starts with `start`.
  static std::string WithRow(std::string table, std::string_view start, std::string_view row) {
    const std::size_t at = table.find("\n" + std::string(start));
    if (at == std::string::npos) throw std::invalid_argument("No row starts with " + std::string(start));
    return table.replace(at + 1, table.find('\n', at + 1) - at - 1, row);
  }

  /// Pins a setting of "GameBalance", so that a test does not depend on how the game is tuned.
  void SetRule(const std::string& key, const std::string& value) {
    WriteTable("GameBalance",
               WithRow(*engine::Resources::ReadText("Balance/GameBalance"), key + ",", key + "," + value));
  }
};

/// The message of the `Error` that the action throws.
template <class Error, class Action>
std::string MessageThrown(Action action) {
  try {
    action();
  } catch (const Error& error) {
    return error.what();
  }
  return "nothing was thrown";
}

}  // namespace cindervale::test
