/*
 * Checks the helpers the backend shares: decoding wire JSON, unpacking scores, judging names and
 * banned words, splitting CSV, and keeping gold and points within int. The tests pass text or
 * extreme numbers straight in and compare the results. They share one fixture that collects log
 * lines, so a test can also check what was reported on the way.
 */
#include <limits>

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "backend/shared/api_user.h"
#include "backend/shared/banned_word_filter.h"
#include "backend/shared/logger.h"
#include "backend/shared/name_validator.h"
#include "backend/shared/remote_response.h"
#include "backend/shared/vantor_leaderboard.h"
#include "backend/tables/csv_util.h"
#include "backend/tables/table.h"
#include "engine/core/errors.h"

namespace cindervale::backend {
namespace {

using testing::ElementsAre;

class Shared : public testing::Test {
 protected:
  Shared() {
    Logger::AddEvent([this](std::string_view line) { lines.emplace_back(line); }, nullptr);
  }
  // The callback holds this, so it is detached while lines still exists; a later log event would
  // write into a destroyed vector.
  ~Shared() override { Logger::AddEvent(nullptr, nullptr); }

  std::vector<std::string> lines;
};

TEST_F(Shared, RecordsReadLenientlyAndKeepWideNumbers) {
  // The exact spelling wins over a looser match, and unknown fields are skipped. 09:00 at +09:00
  // is midnight UTC, which is what the bare date means.
  const auto guild = FromWire<GuildInfo>(ParseJson(
      R"({"guildid": "loose", "GuildId": "exact", "GUILDNAME": null, "New": 1, "members": [{"JoinedTime": "2026-01-02T09:00:00+09:00"}]})"));
  EXPECT_EQ(guild.GuildId, "exact");
  EXPECT_EQ(guild.Data->Point, 0);
  EXPECT_EQ(guild.Members.at(0).JoinedTime, ParseInstant("2026-01-02"));
  EXPECT_EQ(guild.Members.at(0).LastLoginTime, Instant::Min());

  // 2^53 + 1 does not fit a double, so the round trip fails if the score passes through one.
  const LeaderboardResult result{.Ranks = {{.Score = 9'007'199'254'740'993}}};
  EXPECT_EQ(FromWire<LeaderboardResult>(ParseJson(WriteJson(ToWire(result)))).Ranks.at(0).Score, 9'007'199'254'740'993);
  EXPECT_TRUE(FromWire<VantorRankingResult>(ParseJson("{}")).Ranks);

  for (const char* bad : {R"({"Result": null})", R"({"Result": "soon"})", R"({"User": {"Gold": null}})"}) {
    EXPECT_THROW(FromWire<RemoteResponse<Instant>>(ParseJson(bad)), FormatError) << bad;
  }
}

TEST_F(Shared, ScoresUnpackWhateverTheServerSends) {
  using Rules = VantorLeaderboardRules;
  // The pairs fit stage = (score - 1) / 5 + 1 and round = (score - 1) % 5 + 1 with truncating
  // division: 6 gives 5 / 5 + 1 = 2 and 5 % 5 + 1 = 1. A stage beyond int is clamped, and the
  // lowest score must not overflow on the subtraction.
  const std::tuple<std::int64_t, int, int> cases[] = {
      {Rules::Score(1, 5), 1, 5},
      {6, 2, 1},
      {5'000'000, 1'000'000, 5},
      {0, 1, 0},
      {-4, 0, 1},
      {std::numeric_limits<std::int64_t>::max(), std::numeric_limits<int>::max(), 2},
      {std::numeric_limits<std::int64_t>::min(), std::numeric_limits<int>::min(), -2},
  };
  for (const auto& [score, stage, round] : cases) {
    EXPECT_EQ(std::pair(Rules::Stage(score), Rules::Round(score)), std::pair(stage, round)) << score;
  }
}

TEST_F(Shared, NamesFollowTheRules) {
  // Length counts characters, not bytes: ten Hangul syllables take 30 bytes and still pass. Eleven
  // characters are too many for a nickname but not for a guild.
  const std::tuple<const char*, bool, bool> cases[] = {
      {"냥", false, false},
      {"냥a", true, true},
      {"가나다라마바사아자차", true, true},
      {"abcdefghijk", false, true},
      {"abcdefghijklm", false, false},
      {"Cat Club", false, true},
      {"a  b", false, false},
      {" ab", false, false},
      {"ㄱㄴ", false, false},
      {"café", false, false},
      {"a_b", false, false},
      {"ab\xFF", false, false},
  };
  for (const auto& [name, asNickname, asGuildName] : cases) {
    EXPECT_EQ(NameValidator::ValidateNickname(name), asNickname ? QXErrors::None : QXErrors::NicknameInvalid) << name;
    EXPECT_EQ(NameValidator::ValidateGuildName(name), asGuildName ? QXErrors::None : QXErrors::GuildNameInvalid)
        << name;
  }
}

TEST_F(Shared, BannedWordsAreFoundThroughDisguises) {
  // Five words remain: BAD repeats bad once trimmed and lowercased, and the empty entry and --
  // leave nothing to match.
  const BannedWordFilter filter = BannedWordFilter::Parse("bad, BAD ,,xy1,바보,pqrst,qr,--");
  EXPECT_EQ(filter.WordCount(), 5);
  // "babad" needs a fresh start inside a partial match, and "pqrx" needs qr to be found although
  // pqrst fails at its fourth letter.
  for (const char* text : {"XbAdY", "b-a-d", "b1a2d", "babad", "x-y-1", "왕바1보", "pqrx"}) {
    EXPECT_TRUE(filter.Contains(text)) << text;
  }
  for (const char* text : {"", "ba", "xy", "바다보기"}) EXPECT_FALSE(filter.Contains(text)) << text;
}

TEST_F(Shared, CellsSplitOutsideQuotes) {
  EXPECT_THAT(CsvUtil::LineToColumn("a#nb, \"x, y\",z ,\"\"\r"), ElementsAre("a\nb", "x, y", "z ", ""));
  // The first comma has an odd number of quotes after it and so counts as quoted; the second has
  // none.
  EXPECT_THAT(CsvUtil::LineToColumn("a,b\"c,d"), ElementsAre("a,b\"c", "d"));
  EXPECT_THAT(Extensions::IntArray("1||3"), ElementsAre(1, 0, 3));
  EXPECT_THAT(Extensions::FloatArray("1.5||-2"), ElementsAre(1.5f, 0.f, -2.f));
  EXPECT_THROW(Extensions::FloatArray("1|x"), FormatError);
}

TEST_F(Shared, ABadRowIsLoggedAndTheRestAreKept) {
  IntKeyTable<AccountExpTable> table;
  // The row under the header yields nothing, the surplus cell is ignored, and the short last row
  // gets Exp 0. The second key 2 is a fault, so the first row keeps its 20.
  table.LoadData({{"Exp", "Level,Exp,~Exp\r\n9,9\n2,20,99,extra\nabc,1\n2,21\n3,x\n1\n"}}, "Exp");
  table.LoadData({}, "Exp");

  std::vector<int> experience;
  for (const AccountExpTable& row : table.GetValues([](const auto&) { return true; })) experience.push_back(row.Exp);
  EXPECT_THAT(experience, ElementsAre(20, 0));
  EXPECT_THROW(table.GetValue(3), KeyNotFoundError);
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_THAT(lines[2], testing::StartsWith("[Tables] 파싱 에러! file:Exp line:4 data:2,21\n"));
}

TEST_F(Shared, GoldAndGuildPointsNeverOverflow) {
  struct Services final : ILeaderboardService, IGuildService, IErrorService {
    void UpdateScore(const std::string&, std::int64_t score, const std::string&) override { scores.push_back(score); }
    void UpdateData(const std::function<void(GuildData&)>& change) override { change(guild); }
    void SetError(const QXError&) override {}
    std::vector<std::int64_t> scores;
    GuildData guild{std::numeric_limits<int>::max() - 1};
  } services;
  NullMailService mail;
  UserData data{.Gold = 30};
  const auto user = ApiFactory::CreateUser(data, services, services, services, mail, services);

  // Gold may go negative: 30 - 50 leaves -20. Adding the lowest int to that would overflow, so the
  // sum stops at the limit.
  user->RemoveGold(50);
  user->UserLeaderboardTest();
  user->GuildLeaderboardTest();
  user->AddGold(std::numeric_limits<int>::min());
  EXPECT_EQ(lines[0], "RemoveGold 30-50");
  EXPECT_THAT(services.scores, ElementsAre(-20, 200));
  EXPECT_EQ(data.Gold, std::numeric_limits<int>::min());
  EXPECT_EQ(services.guild.Point, std::numeric_limits<int>::max());
}

}  // namespace
}  // namespace cindervale::backend
