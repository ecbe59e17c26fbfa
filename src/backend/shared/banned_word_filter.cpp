/*
 * Builds a word automaton from a comma-separated list and searches names with it. Words and names
 * pass through the same `Normalize`, so they are compared as bare lower-case letters and digits.
 * `AddWord` grows a tree of characters, and `BuildFailLinks` then adds the links that let
 * `SearchAny` read a text once without going back. The finished filter is published through one
 * shared atomic pointer.
 */
#include "backend/shared/banned_word_filter.h"

#include <algorithm>
#include <atomic>
#include <queue>

#include "backend/shared/logger.h"
#include "engine/core/format.h"
#include "engine/core/unicode.h"

namespace cindervale::backend {
namespace {

// Readers take their own reference, so a filter that is replaced during a search lives until that
// search ends.
std::atomic<std::shared_ptr<const BannedWordFilter>> filterInUse;

}  // namespace

BannedWordFilter::BannedWordFilter(std::span<const std::string> words) : _nodes(1) {
  // Digits stay in the words themselves, so a word may contain them. All words must be in before
  // the links are built.
  for (const std::string& word : words) AddWord(Normalize(word, false));
  BuildFailLinks();
}

BannedWordFilter BannedWordFilter::Parse(std::string_view words) { return BannedWordFilter(SplitWords(words)); }

std::shared_ptr<const BannedWordFilter> BannedWordFilter::Empty() {
  static const auto empty = std::make_shared<const BannedWordFilter>();
  return empty;
}

std::shared_ptr<const BannedWordFilter> BannedWordFilter::Instance() {
  const std::shared_ptr<const BannedWordFilter> filter = filterInUse;
  return filter ? filter : Empty();
}

void BannedWordFilter::SetInstance(std::shared_ptr<const BannedWordFilter> filter) { filterInUse = std::move(filter); }

void BannedWordFilter::Load(const TableTexts& tables) {
  if (const auto table = tables.find(TableName); table != tables.end()) LoadText(table->second);
}

void BannedWordFilter::LoadText(std::string_view words) {
  if (words.empty()) return;
  const auto filter = std::make_shared<const BannedWordFilter>(Parse(words));
  // Published only when complete: a reader gets the old filter or the new one, never a half-built
  // one.
  SetInstance(filter);
  Logger::Log(Format("[BannedWord] loaded: {0} words", filter->WordCount()));
}

bool BannedWordFilter::Contains(std::string_view text) const {
  if (_wordCount == 0) return false;
  const std::u16string withDigits = Normalize(text, false);
  if (SearchAny(withDigits)) return true;
  // The second pass catches digits used as wedges. With "bad" banned, "b1a2d" does not match as it
  // stands but does as "bad". The first pass is still needed for banned words that contain digits.
  // If nothing was stripped, the texts are equal and the search is skipped.
  const std::u16string withoutDigits = Normalize(text, true);
  return withoutDigits.size() < withDigits.size() && SearchAny(withoutDigits);
}

std::vector<std::string> BannedWordFilter::SplitWords(std::string_view words) {
  std::vector<std::string> trimmed;
  for (const std::string& piece : Split(words, ',')) {
    if (!IsBlank(piece)) trimmed.emplace_back(Trim(piece));
  }
  return trimmed;
}

std::u16string BannedWordFilter::Normalize(std::string_view text, bool stripDigits) {
  std::u16string kept;
  for (const char16_t unit : ToUtf16(text)) {
    const char32_t lower = ToLower(unit);
    if (IsLetter(lower) || (!stripDigits && IsDigit(lower))) kept += static_cast<char16_t>(lower);
  }
  return kept;
}

void BannedWordFilter::AddWord(std::u16string_view word) {
  // A word of punctuation alone normalizes to nothing; it would be counted without ever matching.
  if (word.empty()) return;
  NodeIndex node = Root;
  for (const char16_t unit : word) {
    // A new character gets the index that the next added node will have, and a known one keeps its
    // own. After "bad" fills nodes 1 to 3, "bat" reuses 1 and 2 and adds 4. The index is copied
    // out before the vector grows, which can move the nodes.
    node = _nodes[node].Children.try_emplace(unit, _nodes.size()).first->second;
    if (node == _nodes.size()) _nodes.emplace_back();
  }
  // A length already set marks a duplicate. This holds only before `BuildFailLinks`, which also
  // writes lengths into nodes where no word was added.
  if (_nodes[node].MatchLength == 0) ++_wordCount;
  _nodes[node].MatchLength = static_cast<int>(word.size());
}

// Breadth first, because a node's link is found by walking the links of shallower nodes.
void BannedWordFilter::BuildFailLinks() {
  std::queue<NodeIndex> waiting;
  for (waiting.push(Root); !waiting.empty(); waiting.pop()) {
    const NodeIndex parent = waiting.front();
    for (const auto& [unit, index] : _nodes[parent].Children) {
      Node& child = _nodes[index];
      // Children of the root must link to the root: `Step` from there would find the child itself,
      // and a link to itself would loop forever.
      child.Fail = parent == Root ? Root : Step(_nodes[parent].Fail, unit);
      // Takes over a word that ends inside a longer one. With "abcd" and "bc", the node for "abc"
      // gets length 2, so "abcx" is caught.
      child.MatchLength = std::max(child.MatchLength, _nodes[child.Fail].MatchLength);
      waiting.push(index);
    }
  }
}

bool BannedWordFilter::SearchAny(std::u16string_view text) const {
  NodeIndex node = Root;
  for (const char16_t unit : text) {
    node = Step(node, unit);
    if (_nodes[node].MatchLength > 0) return true;
  }
  return false;
}

// Follows links until a node can continue with `unit`. Each link leads to a shallower node, so the
// walk ends at the root at the latest.
BannedWordFilter::NodeIndex BannedWordFilter::Step(NodeIndex node, char16_t unit) const {
  while (node != Root && !_nodes[node].Children.contains(unit)) node = _nodes[node].Fail;
  const auto child = _nodes[node].Children.find(unit);
  return child == _nodes[node].Children.end() ? Root : child->second;
}

}  // namespace cindervale::backend
