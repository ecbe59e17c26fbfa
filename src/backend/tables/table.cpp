/*
 * Drives the loading of a table: cuts the text into lines, takes the column names from the first
 * and hands each row to `readRow` along with a function that fills it. The callback creates and
 * stores the row, so its errors, such as a key used twice, are caught here as well and cost only
 * that row.
 */
#include "backend/tables/table.h"

#include <algorithm>

#include "backend/shared/logger.h"
#include "backend/tables/csv_util.h"
#include "engine/core/unicode.h"

namespace cindervale::backend {
namespace {

constexpr std::size_t FirstRowLine = 2;

void FillRow(DataModel& row, const std::vector<std::string>& headers, const std::vector<std::string>& cells) {
  // A short line leaves the remaining fields at their defaults; cells beyond the headers are
  // ignored.
  for (std::size_t column = 0; column < std::min(headers.size(), cells.size()); ++column) {
    const std::string& header = headers[column];
    if (!header.empty() && !header.starts_with('~')) row.Append(header, cells[column]);
  }
}

}  // namespace

void ReadTableRows(std::string_view name, std::string_view text,
                   const std::function<void(const std::string& key, const RowFiller& fill)>& readRow) {
  const std::vector<std::string> lines = CsvUtil::CsvToLine(text);
  const std::vector<std::string> headers = CsvUtil::LineToColumn(lines[0]);
  Logger::Log(Format("[Tables] {0}: lines={1}, headers={2}, text_len={3}", name, lines.size(), headers.size(),
                     Utf16Length(text)));

  for (std::size_t line = FirstRowLine; line < lines.size(); ++line) {
    const std::vector<std::string> cells = CsvUtil::LineToColumn(lines[line]);
    // Skips lines without a key before any row is created, including the blank one after a final
    // line feed.
    if (cells[0].empty()) continue;
    try {
      // `fill` refers to this iteration's `cells`, so `readRow` must use it at once and not keep
      // it.
      readRow(cells[0], [&](DataModel& row) { FillRow(row, headers, cells); });
    } catch (const std::exception& error) {
      // `line` counts from 0: the first row, on the third line of the text, is reported as 2.
      Logger::Log(Format("[Tables] 파싱 에러! file:{0} line:{1} data:{2}\n{3}", name, line, lines[line], error.what()));
    }
  }
}

}  // namespace cindervale::backend
