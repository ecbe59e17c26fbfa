/*
 * Splits table text into lines and lines into cleaned cells, without allowing a line feed inside
 * quotes, because lines are cut first.
 */
#include "backend/tables/csv_util.h"

#include <algorithm>

#include "engine/core/unicode.h"

namespace cindervale::backend {
namespace {

std::string CleanCell(std::string_view cell) {
  // A cell of only spaces and quotes finds nothing; the minimum then removes it whole.
  cell.remove_prefix(std::min(cell.find_first_not_of(" \""), cell.size()));
  // Trailing spaces stay. With nothing left to keep, `npos + 1` wraps to 0 and gives an empty
  // text.
  return ReplaceAll(cell.substr(0, cell.find_last_not_of("\"\r") + 1), "#n", "\n");
}

}  // namespace

std::vector<std::string> CsvUtil::CsvToLine(std::string_view text) { return Split(text, '\n'); }

std::vector<std::string> CsvUtil::LineToColumn(std::string_view line) {
  std::vector<std::string> cells;
  // The quotes still ahead decide, which matters on a line with an unpaired one.
  auto quotesAhead = std::ranges::count(line, '"');
  std::size_t start = 0;
  for (std::size_t i = 0; i < line.size(); ++i) {
    if (line[i] == '"') --quotesAhead;
    // In `a,"b,c"` the first comma has two quotes ahead and splits; the second has one ahead and
    // belongs to the cell.
    if (line[i] != ',' || quotesAhead % 2 != 0) continue;
    cells.push_back(CleanCell(line.substr(start, i - start)));
    start = i + 1;
  }
  // Runs even for an empty line, so the result has at least one cell, which `ReadTableRows` relies
  // on.
  cells.push_back(CleanCell(line.substr(start)));
  return cells;
}

}  // namespace cindervale::backend
