/*
 * Checks how Korean texts and keys become English, first with small tables written by the tests
 * and then with the shipped one. A lookup may match a whole phrase, a pattern with placeholders,
 * or fragments inside a longer text. The table and the chosen language are kept between calls, so
 * a test resets the runtime state when it needs them read again.
 */
#include <set>

#include "content/lan.h"
#include "content/soft_launch_content.h"
#include "content/tables/balance_csv_table.h"
#include "engine/core/application.h"
#include "engine/core/unicode.h"
#include "engine/io/preferences.h"
#include "support/content_fixture.h"

namespace cindervale::content {
namespace {

using namespace test;
using namespace testing;

std::string English(std::string_view text) { return Lan::GetForLanguage(text, GameLanguage::English); }

class Localization : public ContentTest {
 protected:
  void WriteRows(const std::string& rows) {
    WriteAsset("Localization/language.csv", "\uFEFFKey,Korean,English\n" + rows);
    // Drops the table read earlier, so that the next lookup sees these rows.
    Lan::ResetRuntimeState();
  }
};

TEST_F(Localization, TranslatesKeysPhrasesAndComposedTexts) {
  WriteRows(R"(Gold,황금,Gold
GoldFish,황금 잉어,Koi
Lines,첫 줄\n둘째 줄,One\nTwo
Fish,{0}단계 생선,Tier {0} fish
Rare,희귀 {0}단계 생선,Rare fish {0}
Trade,{0:N0}개를 {1}에게 (선물),Gave {1} {0:N0} {2:00}
Bonus,[보너스 {0}%],[+{0}%]
)");
  // The longer 황금 잉어 wins over 황금, and the more specific Rare over Fish. Text caught by a
  // placeholder is translated too and may span a line break, so 황금\n황금 becomes Gold\nGold inside
  // the Fish pattern. A placeholder with no counterpart in the Korean, {2:00}, stays as written.
  const std::pair<const char*, const char*> cases[] = {
      {"Gold", "Gold"},
      {"gold 12", "gold 12"},
      {"첫 줄\n둘째 줄", "One\nTwo"},
      {"3단계 생선", "Tier 3 fish"},
      {"희귀 3단계 생선", "Rare fish 3"},
      {"황금\n황금단계 생선", "Tier Gold\nGold fish"},
      {"1,000개를 황금 잉어에게 (선물)", "Gave Koi 1,000 {2:00}"},
      {"황금 잉어 [보너스 5%] [보너스 10%] 황금 모름", "Koi [+5%] [+10%] Gold 모름"},
  };
  for (const auto& [korean, english] : cases) {
    EXPECT_EQ(English(korean), english);
    EXPECT_EQ(English(korean), english) << "when cached";
  }

  Lan::SetLanguage(GameLanguage::Korean, false);
  EXPECT_EQ(Lan::Format("Fish", 3), "3단계 생선");
  EXPECT_EQ(Lan::Get("3단계 생선"), "3단계 생선");
  EXPECT_TRUE(Lan::HasKey("황금"));
  EXPECT_FALSE(Lan::HasKey("3단계 생선"));
}

TEST_F(Localization, StopsDescendingIntoEndlesslyNestedFragments) {
  WriteRows("Wrap,겉{0},<{0}>\n");
  std::string nested;
  // Seventeen layers against a limit of sixteen, so the innermost one stays Korean.
  for (int i = 0; i < 17; ++i) nested += "겉";
  EXPECT_EQ(English(nested + "x"), std::string(16, '<') + "겉x" + std::string(16, '>'));
}

TEST_F(Localization, ABadTableFailsOnceAndKeepsItsEarlierRows) {
  const std::pair<std::string, const char*> cases[] = {
      {"B,나,\\n", "Localization/language 3행 로컬라이제이션 값이 비어 있습니다."},
      {"A,나,b", "Localization/language 3행에 중복 Key가 있습니다: A"},
      {"B,가,b", "Localization/language 3행에 중복 Korean 값이 있습니다: 가"},
  };
  for (const auto& [row, message] : cases) {
    WriteRows("A,가,a\n" + row);
    EXPECT_EQ(MessageThrown<FormatError>([] { English("A"); }), message);
    // The fault was thrown once already; this lookup must work with the row read before it.
    EXPECT_EQ(English("가"), "a");
  }
}

TEST_F(Localization, FollowsTheDeviceUntilThePlayerChooses) {
  Application::Current().systemLanguage = "ko";
  // An unknown stored language is ignored in favour of the device's.
  Preferences::SetString("Cindervale.Language", "Klingon");
  int changes = 0;
  const ScopedSubscription listening = Lan::LanguageChanged.Subscribe([&] { ++changes; });

  EXPECT_EQ(Lan::CurrentLanguage(), GameLanguage::Korean);
  Lan::ToggleLanguage();
  Lan::SetLanguage(GameLanguage::English, false);
  // The toggle already chose English, so setting it again raises no second change.
  EXPECT_EQ(changes, 1);
  EXPECT_THAT(dataFolder.Read("preferences.json"), HasSubstr("English"));

  Lan::ResetRuntimeState();
  // The saved choice now outranks the device, which still says ko.
  EXPECT_EQ(Lan::CurrentLanguage(), GameLanguage::English);
  Application::Current().systemLanguage = "en";
}

using ShippedTexts = ContentTest;

std::set<char> PlaceholdersOf(const std::string& text) {
  std::set<char> numbers;
  // Takes the one character after the brace, so {0} and {0:N0} count alike. A brace at the very
  // end reads the string's terminating null, which is within bounds.
  for (auto at = text.find('{'); at != std::string::npos; at = text.find('{', at + 1)) numbers.insert(text[at + 1]);
  return numbers;
}

TEST_F(ShippedTexts, LoadAndHaveEnglishWithTheSamePlaceholders) {
  // Without this, an empty table would pass the loop unchecked.
  ASSERT_TRUE(Lan::HasKey("Weapon.Kind.Single"));
  for (const BalanceCsvRow& row : BalanceCsvTable::Load("Localization/language")) {
    EXPECT_EQ(PlaceholdersOf(row.String("English")), PlaceholdersOf(row.String("Korean"))) << row.Location();
  }
}

TEST_F(ShippedTexts, NoPatternSwallowsTheTextsOfAnother) {
  const auto composed = [](std::string text) {
    for (const auto& [slot, value] : {std::pair{"{0}", "12.5a"}, {"{1}", "340"}, {"\\n", "\n"}}) {
      text = ReplaceAll(text, slot, value);
    }
    return text;
  };
  for (const BalanceCsvRow& row : BalanceCsvTable::Load("Localization/language")) {
    // Fails when another row's pattern catches this row's text first.
    EXPECT_EQ(English(composed(row.String("Korean"))), composed(row.String("English"))) << row.Location();
  }
}

TEST_F(ShippedTexts, CoverWhatTheBalanceTablesSay) {
  for (const WeaponKind kind : EnumValues<WeaponKind>) {
    EXPECT_EQ(English(SoftLaunchContent::KindName(kind)), English(SoftLaunchContent::KindLocalizationKey(kind)));
    EXPECT_TRUE(Lan::HasKey("Weapon.Description." + NameOf(kind)));
  }
  for (const LobbyFeatureId feature : EnumValues<LobbyFeatureId>) {
    const std::string hint = English(SoftLaunchContent::GetLobbyUnlock(feature).Description + " 시 해금됩니다.");
    EXPECT_FALSE(Lan::ContainsKorean(hint)) << hint;
  }
}

}  // namespace
}  // namespace cindervale::content
