/*
 * Splits source and target into literals and placeholders, turns the source into a regular
 * expression on first use, and builds the result from the target's pieces. Captures pass through
 * the caller's map on their way into the result. Matches are views into the searched text, which
 * must stay unchanged until they have been expanded.
 */
#include "content/localization/text_pattern.h"

#include <algorithm>

#include <re2/re2.h>

#include "engine/core/parse.h"
#include "engine/core/unicode.h"

namespace cindervale::content {
namespace {

const RE2& PlaceholderRegex() {
  // Accepts "{0}" as well as a form with a format such as "{0:N2}"; group 1 is the number alone.
  static const RE2 regex(R"(\{(\d+)(?::[^}]*)?\})");
  return regex;
}

std::string_view ViewOf(re2::StringPiece piece) { return {piece.data(), piece.size()}; }

}  // namespace

struct TextPattern::Match {
  /// The whole match, then what each placeholder of the source captured.
  std::vector<re2::StringPiece> groups;
};

bool TextPattern::HasPlaceholder(std::string_view text) {
  return Contains(text, "{") && RE2::PartialMatch(text, PlaceholderRegex());
}

TextPattern::TextPattern(std::string_view source, std::string_view target)
    : _source(SplitAtPlaceholders(source)), _target(SplitAtPlaceholders(target)) {}

// Defined here because destroying the held expression needs the complete RE2 type, which the
// header only declares.
TextPattern::TextPattern(TextPattern&&) noexcept = default;
TextPattern::~TextPattern() = default;

// "{0}단계 생선" becomes an empty literal with placeholder 0, then "단계 생선" with none. The closing
// piece is added even when empty, so there is one more piece than there are placeholders.
std::vector<TextPattern::Piece> TextPattern::SplitAtPlaceholders(std::string_view text) {
  std::vector<Piece> pieces;
  re2::StringPiece groups[2];
  while (PlaceholderRegex().Match(text, 0, text.size(), RE2::UNANCHORED, groups, 2)) {
    const std::string_view placeholder = ViewOf(groups[0]);
    const std::string_view literal(text.data(), placeholder.data());
    // A number that does not parse becomes -1, and in a target such a placeholder is written out
    // as it stands.
    pieces.push_back({std::string(literal), std::string(placeholder), ParseInt(ViewOf(groups[1])).value_or(-1)});
    text.remove_prefix(literal.size() + placeholder.size());
  }
  pieces.push_back({std::string(text), {}, -1});
  return pieces;
}

std::optional<std::string> TextPattern::RewriteWhole(std::string_view text, const FragmentMap& map) const {
  const std::optional<Match> match = FindMatch(text, true);
  return match ? std::optional(Expand(*match, map)) : std::nullopt;
}

void TextPattern::RewriteInside(std::string& text, const FragmentMap& map) const {
  std::string rewritten;
  std::string_view rest = text;
  while (const std::optional<Match> match = FindMatch(rest, false)) {
    const std::string_view matched = ViewOf(match->groups.front());
    const std::string_view before(rest.data(), matched.data());
    rewritten.append(before).append(Expand(*match, map));
    rest.remove_prefix(before.size() + matched.size());
  }
  // An unchanged length means that nothing matched. The text is assigned only now because the rest
  // is still a view into it.
  if (rest.size() != text.size()) text = rewritten.append(rest);
}

std::optional<TextPattern::Match> TextPattern::FindMatch(std::string_view text, bool whole) const {
  // Nearly every text lacks one of the literals, so most patterns are never run, nor even compiled.
  if (!std::ranges::all_of(_source, [text](const Piece& piece) { return Contains(text, piece.literal); })) return {};

  // One group for the whole match and one for each placeholder equals the number of pieces.
  Match match{std::vector<re2::StringPiece>(_source.size())};
  // Anchoring decides how far a closing placeholder reaches: for "Lv {0}", the text "Lv 12"
  // captures "12" as a whole, but just "1" when searched inside.
  const RE2::Anchor anchor = whole ? RE2::ANCHOR_BOTH : RE2::UNANCHORED;
  if (!Regex().Match(text, 0, text.size(), anchor, match.groups.data(), static_cast<int>(_source.size()))) return {};
  return match;
}

std::string TextPattern::Expand(const Match& match, const FragmentMap& map) const {
  std::string text;
  for (const Piece& piece : _target) {
    // Looking up by number lets the target reorder or repeat placeholders. Group 0 is the whole
    // match, so source piece 0 owns group 1.
    const auto captured = piece.number < 0 ? _source.end() : std::ranges::find(_source, piece.number, &Piece::number);
    text += piece.literal;
    text += captured == _source.end() ? piece.placeholder : map(ViewOf(match.groups[1 + (captured - _source.begin())]));
  }
  return text;
}

const RE2& TextPattern::Regex() const {
  if (!_regex) {
    // The flag lets a placeholder span line breaks, and quoting keeps punctuation in the literals
    // from acting as syntax.
    std::string expression = "(?s)";
    for (const Piece& piece : _source) {
      expression += RE2::QuoteMeta(piece.literal);
      if (!piece.placeholder.empty()) expression += "(.+?)";
    }
    _regex = std::make_unique<RE2>(expression, RE2::Quiet);
  }
  return *_regex;
}

}  // namespace cindervale::content
