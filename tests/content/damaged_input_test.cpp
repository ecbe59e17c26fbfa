/*
 * Damages a valid save and the shipped balance tables at random and checks how loading copes. A
 * save must load or be kept byte for byte under another name; a table must load or throw a
 * FormatError. Tables that do load are then used in calculations, since a bad number may cause
 * trouble only there. Fixed seeds repeat the same damage on each run.
 */
#include <algorithm>

#include "content/local_save_service.h"
#include "content/save/progress_json.h"
#include "content/soft_launch_content.h"
#include "engine/core/errors.h"
#include "engine/core/random.h"
#include "engine/core/unicode.h"
#include "sample_save.h"
#include "support/content_fixture.h"

namespace cindervale::content {
namespace {

using namespace test;

using DamagedInput = ContentTest;

/// Truncates, flips a byte, or puts something hostile in the place of a number.
std::string Mutate(std::string text, RandomSource& random) {
  // Edges of the integer and float ranges, wrong JSON types, and nesting deep enough to strain a
  // recursive parser.
  static const std::string hostile[] = {"2147483647",
                                        "-2147483648",
                                        "9223372036854775807",
                                        "1e999",
                                        "3e38",
                                        "-1",
                                        "0",
                                        "null",
                                        "\"x\"",
                                        "true",
                                        "[]",
                                        "{}",
                                        std::string(5000, '[') + std::string(5000, ']')};
  // The text must not be empty, or there is no index to draw.
  const std::size_t at = random.Below(static_cast<std::uint32_t>(text.size()));
  const int kind = random.Range(0, 6);
  if (kind == 0) return text.substr(0, at);
  if (kind == 1) return text.replace(at, 1, 1, static_cast<char>(random.Below(256)));

  // With no digit from this point on, start becomes the end of the text and the value is appended.
  // Landing inside a number replaces only its tail: 1234 hit at the 3 with -1 becomes 12-1.
  const std::size_t start = std::min(text.find_first_of("0123456789", at), text.size());
  const std::size_t end = text.find_first_not_of("0123456789.", start);
  return text.replace(start, end - start, hostile[random.Below(std::size(hostile))]);
}

// A blank save counts as readable, so the test expects no set-aside copy for it.
bool IsReadable(const std::string& save) {
  try {
    return IsBlank(save) || ReadProgressJson(save);
  } catch (const FormatError&) {
    return false;
  }
}

TEST_F(DamagedInput, ASaveEitherLoadsOrKeepsItsBytes) {
  const std::string original = SampleSave();
  clock.Advance(Duration::FromDays(30));
  RandomSource random(3);
  for (int attempt = 0; attempt < 300; ++attempt) {
    SCOPED_TRACE(attempt);
    const std::string damaged = Mutate(original, random);
    dataFolder.Write("user-data.json", damaged);
    // The name of a set-aside copy is precise to the second, so each attempt needs a second of its
    // own.
    clock.AdvanceSeconds(1);
    LocalSaveService::ResetRuntimeState();
    LocalSaveService::Load();

    // This holds after damage too: whatever was loaded or started afresh must also be what is on
    // disk.
    ASSERT_TRUE(ReadProgressJson(dataFolder.Read("user-data.json")) == LocalSaveService::Data());
    if (IsReadable(damaged)) continue;
    ASSERT_EQ(dataFolder.Read("user-data.json.unreadable-read-" + clock.UtcNow().ToString("yyyyMMdd-HHmmss") + ".json"),
              damaged);
  }
}

/// Plays through the arithmetic that reads the tables, for the sanitisers to watch.
void UseTheTables(Instant now) {
  PlayerProgress player;
  player.Normalize();
  player.MaxStage = 20;
  player.LastSeenUtc = (now - Duration::FromHours(3)).ToString();
  OfflineRewardCalculator::Apply(player, OfflineRewardCalculator::Calculate(player, now));
  SoftLaunchContent::RollWeapon(0.5f).MagazineAtLevel(9);
  SoftLaunchContent::ChallengeEnemyCount(50);
  SoftLaunchContent::ChallengeEnemyCoinReward(50);
  SoftLaunchContent::RebirthPointReward(50, 3);
}

TEST_F(DamagedInput, ATableEitherLoadsOrFailsWithAFormatError) {
  RandomSource random(5);
  for (const std::string& path : Resources::List("Balance")) {
    const std::string name = path.substr(path.find('/') + 1);
    const std::string shipped = ShippedTable(name);
    for (int attempt = 0; attempt < 25; ++attempt) {
      WriteTable(name, Mutate(shipped, random));
      try {
        SoftLaunchContent::EnsureInitialized();
      } catch (const FormatError&) {
        // Any other kind of exception escapes the loop and fails the test.
        continue;
      }
      UseTheTables(clock.UtcNow());
    }
    // Restored so that the next table is tested with only its own damage.
    WriteTable(name, shipped);
  }
}

}  // namespace
}  // namespace cindervale::content
