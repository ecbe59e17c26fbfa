#include "engine/scene/repetition.h"

#include <algorithm>
#include <optional>
#include <string_view>
#include <unordered_map>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/saturate.h"
#include "engine/core/unicode.h"

namespace cindervale::engine {
namespace {

constexpr int MaxRepeats = 10'000;

/// One set of a repetition's variables, in its order, found by name: a text looks up the marks it holds rather than
/// trying every variable, which made a large set cost its size for every text.
class Variables {
 public:
  explicit Variables(const Json& set) {
    for (const auto& [name, value] : set.get_ref<const Json::object_t&>()) {
      _positions.emplace(name, _values.size());
      _names.push_back(name);
      _values.push_back(&value);
      _longestName = std::max(_longestName, name.size());
    }
  }

  /// The first variable after `after` whose mark "${name}" the text holds.
  std::optional<std::size_t> FirstMarkedAfter(std::string_view text, std::optional<std::size_t> after) const {
    std::optional<std::size_t> first;
    for (std::size_t at = text.find("${"); at != std::string_view::npos; at = text.find("${", at + 1)) {
      // A name is never longer than the longest, so a brace further on cannot close a mark.
      const std::string_view reach = text.substr(0, std::min(text.size(), at + 2 + _longestName + 1));
      for (std::size_t end = reach.find('}', at + 2); end != std::string_view::npos; end = reach.find('}', end + 1)) {
        const auto found = _positions.find(text.substr(at + 2, end - at - 2));
        if (found == _positions.end() || (after && found->second <= *after)) continue;
        if (!first || found->second < *first) first = found->second;
      }
    }
    return first;
  }

  std::string_view Name(std::size_t position) const { return _names[position]; }
  const Json& Value(std::size_t position) const { return *_values[position]; }

 private:
  std::unordered_map<std::string_view, std::size_t> _positions;
  std::vector<std::string_view> _names;
  std::vector<const Json*> _values;
  std::size_t _longestName = 0;
};

/// A text that is nothing but "${name}" becomes the variable's value, whatever its type. Unknown names are left for a
/// repetition further in. The variables apply in their order, each to the text that those before it left.
void Substitute(Json& value, const Variables& variables) {
  if (value.is_structured()) {
    for (Json& inner : value) Substitute(inner, variables);
    return;
  }
  if (!value.is_string()) return;

  auto& text = value.get_ref<std::string&>();
  for (auto next = variables.FirstMarkedAfter(text, std::nullopt); next;
       next = variables.FirstMarkedAfter(text, next)) {
    const Json& replacement = variables.Value(*next);
    const std::string mark = "${" + std::string(variables.Name(*next)) + "}";
    if (text == mark) {
      value = replacement;
      return;
    }
    text = ReplaceAll(text, mark, replacement.is_string() ? replacement.get<std::string>() : WriteJson(replacement));
  }
}

/// The value at `index` of the series [first, step]; whole if both are.
Json SeriesValue(const JsonReader& series, int index) {
  const std::vector<JsonReader> terms = series.Items();
  if (terms.size() != 2) series.Fail("expected [first, step]");
  const double value = terms[0].Double() + terms[1].Double() * index;
  const bool whole = terms[0].Value().is_number_integer() && terms[1].Value().is_number_integer();
  return whole ? Json(SaturatingCast<std::int64_t>(value)) : Json(value);
}

std::vector<Json> VariableSets(const JsonReader& node) {
  std::vector<Json> sets;
  if (const auto each = node.Find("each")) {
    for (const JsonReader& set : each->Items()) {
      if (!set.IsObject()) set.Fail("expected an object");
      sets.push_back(set.Value());
    }
    return sets;
  }

  const JsonReader repeat = node["repeat"];
  const int count = repeat["count"].Int();
  if (count < 0 || count > MaxRepeats) repeat["count"].Fail("the number is out of range");
  for (int index = 0; index < count; ++index) {
    Json& set = sets.emplace_back(Json::object());
    for (const auto& [name, series] : repeat.Members()) {
      if (name != "count") AddNewMember(set, std::string(name), SeriesValue(series, index));
    }
  }
  return sets;
}

}  // namespace

bool IsRepeated(const JsonReader& node) { return node.Find("each") || node.Find("repeat"); }

std::vector<std::shared_ptr<const Json>> ExpandRepetition(const JsonReader& node) {
  Json pattern = node.Value();
  pattern.erase(pattern.contains("each") ? "each" : "repeat");

  std::vector<std::shared_ptr<const Json>> expansions;
  for (const Json& set : VariableSets(node)) {
    const auto expansion = std::make_shared<Json>(pattern);
    Substitute(*expansion, Variables(set));
    expansions.push_back(expansion);
  }
  return expansions;
}

}  // namespace cindervale::engine
