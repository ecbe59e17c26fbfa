#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "content/layer.h"

namespace re2 {
class RE2;
}

namespace cindervale::content {

/// Recognises what was composed from a text with numbered placeholders, and rewrites it by another such text.
/// A placeholder stands for one or more characters of any kind, as few as possible.
class TextPattern {
 public:
  /// Gives what is written in place of a captured fragment.
  using FragmentMap = std::function<std::string(std::string_view)>;

  static bool HasPlaceholder(std::string_view text);

  TextPattern(std::string_view source, std::string_view target);
  TextPattern(TextPattern&&) noexcept;
  ~TextPattern();

  /// None unless the whole text matches.
  std::optional<std::string> RewriteWhole(std::string_view text, const FragmentMap& map) const;
  /// Rewrites every match inside the text.
  void RewriteInside(std::string& text, const FragmentMap& map) const;

 private:
  /// Literal text and the placeholder that follows it; the last piece of a text has none.
  struct Piece {
    std::string literal;
    std::string placeholder;
    int number = -1;
  };
  struct Match;

  static std::vector<Piece> SplitAtPlaceholders(std::string_view text);
  std::optional<Match> FindMatch(std::string_view text, bool whole) const;
  std::string Expand(const Match& match, const FragmentMap& map) const;
  const re2::RE2& Regex() const;

  std::vector<Piece> _source;
  std::vector<Piece> _target;
  mutable std::unique_ptr<re2::RE2> _regex;
};

}  // namespace cindervale::content
