#include "engine/core/json.h"

#include <cstdint>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "engine/core/errors.h"

namespace cindervale::engine {
namespace {

using namespace testing;

using Members = std::vector<std::pair<std::string, int>>;

Members MembersOf(const Json& object) {
  Members members;
  for (const auto& [name, value] : object.items()) members.emplace_back(name, value.get<int>());
  return members;
}

TEST(Json, KeepsMemberOrderAndGivesARepeatedNameItsFirstPlaceAndLastValue) {
  // Small objects and large ones are read differently, and both ways must agree.
  for (const int count : {0, 1, 15, 16, 17, 40'000}) {
    SCOPED_TRACE(count);
    std::string text = "{";
    Members expected;
    for (int i = 0; i < count; ++i) {
      // Names against their sorted order, so that an order of the reader's own shows.
      expected.emplace_back("m" + std::to_string(count - i), i);
      text += "\"" + expected.back().first + "\":" + std::to_string(i) + ",";
    }
    if (count > 0) {
      text += "\"" + expected.front().first + "\":-1,\"" + expected.back().first + "\":-2,";
      expected.front().second = -1;
      expected.back().second = -2;
    }
    text += R"("after":1, "after":2})";
    expected.emplace_back("after", 2);
    EXPECT_EQ(MembersOf(ParseJson(text)), expected);
  }

  EXPECT_EQ(WriteJson(ParseJson(R"({"a":{"x":1,"x":2},"b":[{"y":1,"z":2,"y":3}],"a":[0]})")),
            R"({"a":[0],"b":[{"y":3,"z":2}]})");
}

TEST(Json, KeepsWholeNumbersExactAndRefusesWhatItCannotHold) {
  const Json numbers = ParseJson("[9223372036854775807, -9223372036854775808, 18446744073709551615, 9007199254740993]");
  EXPECT_EQ(numbers[0].get<std::int64_t>(), std::numeric_limits<std::int64_t>::max());
  EXPECT_EQ(numbers[1].get<std::int64_t>(), std::numeric_limits<std::int64_t>::min());
  EXPECT_EQ(numbers[2].get<std::uint64_t>(), std::numeric_limits<std::uint64_t>::max());
  EXPECT_EQ(numbers[3].get<std::int64_t>(), 9'007'199'254'740'993);

  const auto nested = [](int depth) { return std::string(depth, '[') + std::string(depth, ']'); };
  EXPECT_NO_THROW(ParseJson(nested(128)));
  for (const std::string& bad : {std::string("1e400"), std::string(R"({"a":[-1e400]})"), nested(129),
                                 std::string(R"({"Key":"secret")"), std::string(R"({"a":1} 2)")}) {
    SCOPED_TRACE(bad);
    EXPECT_THAT([&] { ParseJson(bad); }, ThrowsMessage<FormatError>(Not(HasSubstr("secret"))));
  }
}

TEST(Json, WritingReplacesBadUtf8) { EXPECT_EQ(WriteJson(Json{{"name", "a\xff"}}), "{\"name\":\"a\xEF\xBF\xBD\"}"); }

}  // namespace
}  // namespace cindervale::engine
