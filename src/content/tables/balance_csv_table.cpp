/*
 * Turns the text of a CSV resource into rows whose cells are looked up by column name and
 * converted on request. Load reads the resource and passes it to Parse, which splits it into
 * records, takes the first as the header and checks the others against its width. The rows share
 * that header, so they stay usable after the table is gone. Cells remain text until a typed getter
 * reads them, so a bad number surfaces only when its column is asked for.
 */
#include "content/tables/balance_csv_table.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "engine/core/parse.h"
#include "engine/core/unicode.h"
#include "engine/io/resources.h"

namespace cindervale::content {
namespace {

struct CsvRecord {
  int lineNumber = 1;
  std::vector<std::string> values;
};

// Runs on cells already split, so the quotes in a '#' row must still pair up, and a row of bare
// commas counts as blank.
bool IsIgnorable(const std::vector<std::string>& cells) {
  return std::ranges::all_of(cells, IsBlank) || TrimStart(cells.front()).starts_with('#');
}

std::vector<CsvRecord> ParseRecords(std::string_view source, std::string_view resourcePath) {
  // The added newline closes a last record that lacks one. After a final newline it only makes a
  // blank record, which is dropped.
  const std::string text = ReplaceAll(ReplaceAll(source, "\r\n", "\n"), "\r", "\n") + '\n';
  std::vector<CsvRecord> records;
  CsvRecord record;
  std::string cell;
  bool quoted = false;
  int line = 1;

  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    // Counted inside quotes too, so a cell that spans lines does not shift the numbers of later
    // rows.
    if (c == '\n') ++line;

    // A doubled quote inside quotes is one literal quote: "a""b" reads as a"b. This must come
    // before the toggle below, which would otherwise close the cell.
    if (c == '"' && quoted && text[i + 1] == '"') {
      cell += text[++i];
    } else if (c == '"') {
      quoted = !quoted;
    } else if (quoted || (c != ',' && c != '\n')) {
      cell += c;
    } else {
      record.values.push_back(std::exchange(cell, {}));
      if (c == ',') continue;
      if (!IsIgnorable(record.values)) records.push_back(std::move(record));
      // The line was already advanced for this newline, so the next record starts at the right
      // number.
      record = {line, {}};
    }
  }
  // The record still open is the one where the quote began, since nothing after it could end a
  // row.
  RequireContent(!quoted, "{0} {1}행의 큰따옴표가 닫히지 않았습니다.", resourcePath, record.lineNumber);
  return records;
}

// The result is a view into the cell, which must outlive it.
std::string_view ColumnName(std::string_view cell) {
  constexpr std::string_view ByteOrderMark = "\uFEFF";
  std::string_view name = Trim(cell);
  while (name.starts_with(ByteOrderMark)) name.remove_prefix(ByteOrderMark.size());
  return name;
}

}  // namespace

BalanceCsvTable BalanceCsvTable::Load(std::string_view resourcePath) {
  const std::optional<std::string> text = Resources::ReadText(resourcePath);
  if (!text) throw InvalidOperationError(Format("밸런스 CSV를 찾을 수 없습니다: Resources/{0}.csv", resourcePath));
  return Parse(*text, resourcePath);
}

BalanceCsvTable BalanceCsvTable::Parse(std::string_view text, std::string_view resourcePath) {
  std::vector<CsvRecord> records = ParseRecords(text, resourcePath);
  RequireContent(!records.empty(), "밸런스 CSV가 비어 있습니다: {0}", resourcePath);

  const auto header = std::make_shared<BalanceCsvRow::Header>();
  header->resourcePath = resourcePath;
  for (const std::string& cell : records.front().values) {
    const std::string_view name = ColumnName(cell);
    // Each name adds exactly one entry or throws, so the map's size is the current column's
    // position.
    const int column = static_cast<int>(header->indexes.size());
    RequireContent(!name.empty(), "{0} 헤더 {1}열이 비어 있습니다.", resourcePath, column + 1);
    RequireContent(header->indexes.emplace(ToUpper(name), column).second, "{0}에 중복 헤더가 있습니다: {1}",
                   resourcePath, name);
  }
  const std::size_t width = header->indexes.size();

  BalanceCsvTable table;
  table._resourcePath = resourcePath;
  for (auto& [line, cells] : std::span(records).subspan(1)) {
    // With 3 columns, a row of 5 cells must have its last 2 blank. The minimum keeps the offset
    // within a row of 2 cells, which has no surplus.
    const auto surplus = std::span(cells).subspan(std::min(cells.size(), width));
    RequireContent(std::ranges::all_of(surplus, IsBlank), "{0} {1}행의 열 개수가 헤더보다 많습니다.", resourcePath,
                   line);
    table._rows.push_back({header, line, std::move(cells)});
  }
  return table;
}

int BalanceCsvRow::Header::IndexOf(std::string_view column) const {
  const auto found = indexes.find(ToUpper(column));
  return found == indexes.end() ? -1 : found->second;
}

BalanceCsvRow::BalanceCsvRow(std::shared_ptr<const Header> header, int lineNumber, std::vector<std::string> cells)
    : _header(std::move(header)), _lineNumber(lineNumber), _cells(std::move(cells)) {}

std::string BalanceCsvRow::Location() const { return Format("{0} {1}행", _header->resourcePath, _lineNumber); }

std::string BalanceCsvRow::String(std::string_view column) const {
  const int index = _header->IndexOf(column);
  RequireContent(index >= 0, "{0}에 필수 헤더가 없습니다: {1}", _header->resourcePath, column);
  return index < std::ssize(_cells) ? std::string(Trim(_cells[index])) : std::string();
}

// The return type is deduced from the body, so this must stay above the getters that call it.
template <class Parser>
auto BalanceCsvRow::Parsed(std::string_view column, Parser parse, std::string_view expected) const {
  const std::string text = String(column);
  const auto value = parse(text);
  Require(value.has_value(), "{0} {1} 값 '{2}'을(를) {3}(으)로 읽을 수 없습니다.", column, text, expected);
  return *value;
}

int BalanceCsvRow::Int(std::string_view column) const { return Parsed(column, ParseInt, "정수"); }
std::int64_t BalanceCsvRow::Long(std::string_view column) const { return Parsed(column, ParseInt64, "정수"); }
float BalanceCsvRow::Float(std::string_view column) const { return Parsed(column, ParseFloat, "실수"); }
double BalanceCsvRow::Double(std::string_view column) const { return Parsed(column, ParseDouble, "실수"); }

int BalanceCsvRow::EnumValue(std::string_view column, EnumNameList names, std::string_view typeName) const {
  const auto parse = [names](std::string_view text) {
    const int value = FindEnumValue(names, text);
    // Parsed expects an optional, so a negative result becomes an empty one and fails like an
    // unreadable number.
    return value < 0 ? std::nullopt : std::optional(value);
  };
  return Parsed(column, parse, typeName);
}

}  // namespace cindervale::content
