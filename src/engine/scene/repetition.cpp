#include "engine/scene/repetition.h"

#include <nlohmann/json.hpp>

#include "engine/core/saturate.h"

namespace cindervale::engine {
namespace {

constexpr int MaxRepeats = 10'000;

/// A text that is nothing but "${name}" becomes the variable's value, whatever its type. Unknown names are left for a
/// repetition further in.
void Substitute(Json& value, const Json& variables) {
  if (value.is_structured()) {
    for (Json& inner : value) Substitute(inner, variables);
    return;
  }
  if (!value.is_string()) return;

  auto& text = value.get_ref<std::string&>();
  // Every mark begins so; a text without one is left at once, whatever the number of variables.
  if (text.find("${") == std::string::npos) return;
  for (const auto& [name, replacement] : variables.items()) {
    const std::string mark = "${" + name + "}";
    if (text == mark) {
      value = replacement;
      return;
    }
    const std::string written = replacement.is_string() ? replacement.get<std::string>() : WriteJson(replacement);
    for (auto at = text.find(mark); at != std::string::npos; at = text.find(mark, at + written.size())) {
      text.replace(at, mark.size(), written);
    }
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
  for (const Json& variables : VariableSets(node)) {
    const auto expansion = std::make_shared<Json>(pattern);
    Substitute(*expansion, variables);
    expansions.push_back(expansion);
  }
  return expansions;
}

}  // namespace cindervale::engine
