#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "content/shared/enums.h"
#include "engine/core/errors.h"
#include "engine/core/format.h"

namespace cindervale::content {

/// Throws a `FormatError` with the formatted message unless the condition holds.
template <class... Args>
void RequireContent(bool condition, std::string_view message, const Args&... args) {
  if (!condition) throw FormatError(Format(message, args...));
}

// What a message calls each enumeration that a table may hold.
constexpr std::string_view EnumTypeName(WeaponKind) { return "WeaponKind"; }
constexpr std::string_view EnumTypeName(WeaponGrade) { return "WeaponGrade"; }
constexpr std::string_view EnumTypeName(WeaponCurrency) { return "WeaponCurrency"; }
constexpr std::string_view EnumTypeName(UpgradeKind) { return "UpgradeKind"; }
constexpr std::string_view EnumTypeName(LobbyFeatureId) { return "LobbyFeatureId"; }
constexpr std::string_view EnumTypeName(LobbyUnlockCondition) { return "LobbyUnlockCondition"; }

/// A data row. Columns are named in any letter case; one that is absent, or a cell that does not read as the type
/// asked for, throws `FormatError`.
class BalanceCsvRow {
 public:
  /// Where the row starts in its file, from 1.
  int LineNumber() const { return _lineNumber; }
  /// The table and the line, for the start of a message.
  std::string Location() const;

  /// Trimmed; empty where the row ends before the column.
  std::string String(std::string_view column) const;
  int Int(std::string_view column) const;
  std::int64_t Long(std::string_view column) const;
  /// Always finite, as is `Double`.
  float Float(std::string_view column) const;
  double Double(std::string_view column) const;
  /// By name or number.
  template <NamedEnum E>
  E Enum(std::string_view column) const {
    return static_cast<E>(EnumValue(column, EnumNames(E{}), EnumTypeName(E{})));
  }

  /// `RequireContent` with the row's location as {0}.
  template <class... Args>
  void Require(bool condition, std::string_view message, const Args&... args) const {
    if (!condition) throw FormatError(Format(message, Location(), args...));
  }

 private:
  friend class BalanceCsvTable;

  struct Header {
    std::string resourcePath;
    /// By the column's name in capitals, since names compare ignoring case.
    std::unordered_map<std::string, int> indexes;

    /// -1 without such a column.
    int IndexOf(std::string_view column) const;
  };

  BalanceCsvRow(std::shared_ptr<const Header> header, int lineNumber, std::vector<std::string> cells);

  template <class Parser>
  auto Parsed(std::string_view column, Parser parse, std::string_view expected) const;
  int EnumValue(std::string_view column, EnumNameList names, std::string_view typeName) const;

  std::shared_ptr<const Header> _header;
  int _lineNumber;
  std::vector<std::string> _cells;
};

/// A comma-separated table with a header. Cells may be quoted; blank rows and rows that begin with '#' are skipped.
/// Its messages are for the designers and are never translated.
class BalanceCsvTable {
 public:
  /// Throws `InvalidOperationError` when the resource is missing and `FormatError` when it is malformed.
  static BalanceCsvTable Load(std::string_view resourcePath);
  static BalanceCsvTable Parse(std::string_view text, std::string_view resourcePath);

  const std::string& ResourcePath() const { return _resourcePath; }
  const std::vector<BalanceCsvRow>& Rows() const { return _rows; }
  auto begin() const { return _rows.begin(); }
  auto end() const { return _rows.end(); }

 private:
  std::string _resourcePath;
  std::vector<BalanceCsvRow> _rows;
};

}  // namespace cindervale::content
