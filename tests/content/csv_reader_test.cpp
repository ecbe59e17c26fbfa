/*
 * Parses small CSV texts and checks the cells, the typed reads and the exact fault messages, which
 * name the table, the line and the column. Line numbers refer to physical lines of the text, so
 * they stay useful when rows are skipped or span several lines.
 */
#include "content/tables/balance_csv_table.h"
#include "support/content_fixture.h"

namespace cindervale::content {
namespace {

using namespace test;
using testing::ElementsAre;

BalanceCsvTable Parse(std::string_view text) { return BalanceCsvTable::Parse(text, "T"); }

TEST(CsvReader, ReadsQuotedCellsAndCountsPhysicalLines) {
  const auto table =
      Parse("# note\n\uFEFFA, B ,C\r\na,\"b,c\",\"say \"\"hi\"\"\",,,\r , ,\n \"#\",x\n\"two\nlines\"\nab\"c,d\"e,#");
  const auto& rows = table.Rows();
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[0].String("a") + "|" + rows[0].String("B") + "|" + rows[0].String("C"), "a|b,c|say \"hi\"");
  EXPECT_EQ(rows[1].String("A"), "two\nlines");
  EXPECT_EQ(rows[1].String("C"), "");
  EXPECT_EQ(rows[2].String("A"), "abc,de");
  EXPECT_THAT((std::vector{rows[0].LineNumber(), rows[1].LineNumber(), rows[2].LineNumber()}), ElementsAre(3, 6, 8));
}

TEST(CsvReader, NamesTheFaultOfAMalformedTable) {
  const std::pair<const char*, const char*> cases[] = {
      {"A\n\"open\nmore\n", "T 2행의 큰따옴표가 닫히지 않았습니다."},
      {"# only\n,,\n", "밸런스 CSV가 비어 있습니다: T"},
      {"Id,Name,\n", "T 헤더 3열이 비어 있습니다."},
      {"Id,id\n", "T에 중복 헤더가 있습니다: id"},
      {"A,B\n\n1,2,3\n", "T 3행의 열 개수가 헤더보다 많습니다."},
  };
  for (const auto& entry : cases) EXPECT_EQ(MessageThrown<FormatError>([&] { Parse(entry.first); }), entry.second);
}

TEST(CsvReader, ReadsTypedCellsStrictly) {
  // The second column keeps the row from being blank when text is empty; blank rows are skipped,
  // and front() would have no row to return.
  const auto cell = [](const std::string& text) { return Parse("V,Other\n\"" + text + "\",x").Rows().front(); };
  EXPECT_EQ(cell(" +7 ").Int("V"), 7);
  EXPECT_EQ(cell("9007199254740993").Long("V"), 9007199254740993);
  EXPECT_EQ(cell(".5").Float("V"), 0.5f);
  EXPECT_EQ(cell("shotgun").Enum<WeaponKind>("V"), WeaponKind::Shotgun);
  EXPECT_EQ(cell("1").Enum<WeaponKind>("V"), WeaponKind::Shotgun);
  for (const char* text : {"1,000", "1.0", "2147483648"}) EXPECT_THROW(cell(text).Int("V"), FormatError) << text;
  for (const char* text : {"NaN", "Infinity", "1e39", "1,5"}) EXPECT_THROW(cell(text).Float("V"), FormatError) << text;

  EXPECT_EQ(MessageThrown<FormatError>([&] { cell("").Int("V"); }), "T 2행 V 값 ''을(를) 정수(으)로 읽을 수 없습니다.");
  EXPECT_EQ(MessageThrown<FormatError>([&] { cell("9").Enum<WeaponKind>("V"); }),
            "T 2행 V 값 '9'을(를) WeaponKind(으)로 읽을 수 없습니다.");
  EXPECT_EQ(MessageThrown<FormatError>([&] { cell("1").Int("W"); }), "T에 필수 헤더가 없습니다: W");
}

using CsvResource = ContentTest;

TEST_F(CsvResource, AMissingTableIsNamedByItsPath) {
  EXPECT_EQ(MessageThrown<InvalidOperationError>([] { BalanceCsvTable::Load("Balance/None"); }),
            "밸런스 CSV를 찾을 수 없습니다: Resources/Balance/None.csv");
}

}  // namespace
}  // namespace cindervale::content
