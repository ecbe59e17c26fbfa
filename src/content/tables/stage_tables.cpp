/*
 * Loads the enemies, the stage cycle, the stage rewards and the attendance rewards. Each loader
 * reads a row, checks its values, refuses a repeated number and stores it. The three numbered
 * lists are then sorted and must have no gaps, so a position in the list gives the number. Enemies
 * are kept by id instead and may have gaps.
 */
#include <unordered_set>

#include "content/tables/loaders.h"

namespace cindervale::content {
namespace {

constexpr int AttendanceDays = 7;

// Keeps the day only for sorting and checking; the catalogue stores just the gems.
struct AttendanceRewardRow {
  int Day = 0;
  int GemReward = 0;
};

Color ReadColor(const BalanceCsvRow& row, std::string_view column) {
  const std::string text = row.String(column);
  const std::optional<Color> color = ParseTableColor(text);
  row.Require(color.has_value(), "{0} {1} 값이 올바른 HEX 색상이 아닙니다: {2}", column, text);
  // Require throws on an empty result, so there is a color to return here.
  return *color;
}

/// Sorts the rows by their number, which must then run from `first` without a gap. The message gets the missing one.
template <class Row>
void SortWithoutGaps(std::vector<Row>& rows, int Row::*number, int first, std::string_view message) {
  std::ranges::sort(rows, {}, number);
  int expected = first;
  // For 0, 1, 3 the third row meets an expected 2, and 2 is reported as missing. Duplicates must
  // be refused beforehand: 0, 1, 1 would also report 2. An empty list passes, so callers check for
  // that themselves.
  for (const Row& row : rows) {
    RequireContent(row.*number == expected, message, expected);
    ++expected;
  }
}

bool IsValid(const EnemyDefinition& enemy) {
  return enemy.Id >= 0 && !enemy.Name.empty() && enemy.BaseHealth > 0 && enemy.BaseReward > 0 && enemy.Shape >= 0;
}

bool IsValid(const StageRewardDefinition& reward) {
  // The smallest of the five being at least 0 means that none is negative.
  return reward.Stage > 0 &&
         std::min({reward.Coins, reward.Bucks, reward.Fish, reward.MountType, reward.MountFragments}) >= 0;
}

}  // namespace

void LoadEnemies(Catalogue& catalogue) {
  for (const BalanceCsvRow& row : BalanceCsvTable::Load("Balance/Enemies")) {
    const Color color = ReadColor(row, "Color");
    // Filled by position, so the cells must follow the order of the struct's members. Swapping two
    // integers would still compile.
    const EnemyDefinition enemy{row.Int("Id"),           row.String("Name"),    color,
                                row.Float("BaseHealth"), row.Int("BaseReward"), row.Int("Shape")};
    row.Require(IsValid(enemy), "{0} 적 값이 유효하지 않습니다.");
    row.Require(catalogue.Enemies.emplace(enemy.Id, enemy).second, "{0}에 중복 적 Id가 있습니다: {1}", enemy.Id);
  }
  RequireContent(!catalogue.Enemies.empty(), "Enemies.csv에는 적이 한 명 이상 필요합니다.");
}

void LoadStages(Catalogue& catalogue) {
  auto& stages = catalogue.Stages;
  std::unordered_set<int> indexes;
  for (const BalanceCsvRow& row : BalanceCsvTable::Load("Balance/Stages")) {
    const int index = row.Int("CycleIndex");
    // The three enemy ids are not checked here but once all tables are loaded.
    const StageDefinition stage{
        .EnemyA = row.Int("EnemyA"),
        .EnemyB = row.Int("EnemyB"),
        .Boss = row.Int("Boss"),
        .Sky = ReadColor(row, "Sky"),
        .Ground = ReadColor(row, "Ground"),
        .Accent = ReadColor(row, "Accent"),
    };
    row.Require(index >= 0, "{0} CycleIndex는 0 이상이어야 합니다.");
    row.Require(indexes.insert(index).second, "{0}에 중복 CycleIndex가 있습니다: {1}", index);
    stages.push_back({index, stage});
  }
  RequireContent(!stages.empty(), "Stages.csv에는 스테이지 조합이 하나 이상 필요합니다.");
  // From here on, the entry at position n has CycleIndex n.
  SortWithoutGaps(stages, &StageCycleRow::CycleIndex, 0, "Stages.csv CycleIndex는 0부터 연속이어야 합니다. 누락: {0}");
}

void LoadStageRewards(Catalogue& catalogue) {
  auto& rewards = catalogue.StageRewards;
  std::unordered_set<int> stages;
  for (const BalanceCsvRow& row : BalanceCsvTable::Load("Balance/StageRewards")) {
    const StageRewardDefinition reward{row.Int("Stage"), row.Int("Coins"),     row.Int("Bucks"),
                                       row.Int("Fish"),  row.Int("MountType"), row.Int("MountFragments")};
    row.Require(IsValid(reward), "{0} 스테이지 보상 값이 유효하지 않습니다.");
    row.Require(stages.insert(reward.Stage).second, "{0}에 중복 Stage가 있습니다: {1}", reward.Stage);
    rewards.push_back(reward);
  }
  RequireContent(!rewards.empty(), "StageRewards.csv에는 보상이 하나 이상 필요합니다.");
  // Stages count from 1, so the reward for stage n sits at position n - 1.
  SortWithoutGaps(rewards, &StageRewardDefinition::Stage, 1,
                  "StageRewards.csv Stage는 1부터 연속이어야 합니다. 누락: {0}");
}

void LoadAttendanceRewards(Catalogue& catalogue) {
  std::vector<AttendanceRewardRow> days;
  std::unordered_set<int> seen;
  for (const BalanceCsvRow& row : BalanceCsvTable::Load("Balance/AttendanceRewards")) {
    const AttendanceRewardRow day{row.Int("Day"), row.Int("GemReward")};
    row.Require(day.Day > 0 && day.GemReward >= 0, "{0} 출석 보상 값이 유효하지 않습니다.");
    row.Require(seen.insert(day.Day).second, "{0}에 중복 Day가 있습니다: {1}", day.Day);
    days.push_back(day);
  }
  // The gap check alone would accept 6 or 8 days in a row. Together with it and the duplicate
  // check, this leaves exactly days 1 to 7.
  RequireContent(days.size() == AttendanceDays, "현재 출석 UI는 AttendanceRewards.csv에 정확히 7일 보상을 요구합니다.");
  SortWithoutGaps(days, &AttendanceRewardRow::Day, 1, "AttendanceRewards.csv Day는 1부터 연속이어야 합니다. 누락: {0}");
  // Must follow the sort, since the day survives only as the position: day 1 is at 0.
  for (const AttendanceRewardRow& day : days) catalogue.AttendanceRewards.push_back(day.GemReward);
}

}  // namespace cindervale::content
