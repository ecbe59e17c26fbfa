#pragma once

#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "backend/layer.h"
#include "backend/shared/table_texts.h"

namespace cindervale::backend {

/// Finds banned words anywhere in a name, whatever their case and whatever is wedged between their letters. It is an
/// Aho-Corasick automaton, so a check costs the same however many words there are. A built filter never changes and may
/// be searched from any thread.
class BannedWordFilter {
 public:
  static constexpr std::string_view TableName = "BannedWordTable";

  explicit BannedWordFilter(std::span<const std::string> words = {});
  /// From a comma-separated list.
  static BannedWordFilter Parse(std::string_view words);

  static std::shared_ptr<const BannedWordFilter> Empty();
  /// The filter in use; `Empty` until a list is loaded.
  static std::shared_ptr<const BannedWordFilter> Instance();
  static void SetInstance(std::shared_ptr<const BannedWordFilter> filter);
  /// A missing table or an empty text leaves the filter in use as it is.
  static void Load(const TableTexts& tables);
  static void LoadText(std::string_view words);

  /// Words that differ only in case or punctuation count once.
  int WordCount() const { return _wordCount; }
  bool Contains(std::string_view text) const;

 private:
  using NodeIndex = std::size_t;
  static constexpr NodeIndex Root = 0;

  struct Node {
    std::map<char16_t, NodeIndex> Children;
    NodeIndex Fail = Root;
    /// The length of the longest word that ends here, or 0.
    int MatchLength = 0;
  };

  static std::vector<std::string> SplitWords(std::string_view words);
  static std::u16string Normalize(std::string_view text, bool stripDigits);
  void AddWord(std::u16string_view word);
  void BuildFailLinks();
  bool SearchAny(std::u16string_view text) const;
  NodeIndex Step(NodeIndex node, char16_t unit) const;

  std::vector<Node> _nodes;
  int _wordCount = 0;
};

}  // namespace cindervale::backend
