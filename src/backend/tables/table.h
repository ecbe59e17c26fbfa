#pragma once

#include <concepts>
#include <functional>
#include <map>
#include <ranges>
#include <string>
#include <string_view>
#include <vector>

#include "backend/shared/table_texts.h"
#include "backend/tables/data_model.h"
#include "engine/core/errors.h"

namespace cindervale::backend {

/// Calls `readRow` with a function that fills a row, and with the row's key. The first line of `text` names the columns
/// and the second is a comment; a column whose name is empty or starts with "~" is skipped. A row that throws is logged
/// and left out.
using RowFiller = std::function<void(DataModel&)>;
void ReadTableRows(std::string_view name, std::string_view text,
                   const std::function<void(const std::string& key, const RowFiller& fill)>& readRow);

template <std::derived_from<DataModel> Row>
class TableBase {
 public:
  virtual ~TableBase() = default;

  /// Replaces the rows when `tables` holds a text of that name.
  void LoadData(const TableTexts& tables, std::string_view name) {
    const auto table = tables.find(name);
    if (table == tables.end()) return;
    Clear();
    ParseData(name, table->second);
  }

  virtual void Add(const std::string& /*key*/, Row /*row*/) {}
  virtual void Clear() {}

 private:
  void ParseData(std::string_view name, std::string_view text) {
    ReadTableRows(name, text, [this](const std::string& key, const RowFiller& fill) {
      Row row;
      fill(row);
      Add(key, std::move(row));
    });
  }
};

template <class Key, class Row>
class KeyedTable : public TableBase<Row> {
 public:
  /// Throws for a key that is already there.
  void Add(const std::string& key, Row row) override {
    if (!_indices.try_emplace(ReadKey(key), _rows.size()).second) {
      throw ArgumentError(Format("The key '{0}' is used twice.", key));
    }
    _rows.push_back(std::move(row));
  }

  void Clear() override {
    _indices.clear();
    _rows.clear();
  }

  /// Throws for a missing key.
  const Row& GetValue(const Key& key) const {
    const auto found = _indices.find(key);
    if (found == _indices.end()) throw KeyNotFoundError(Format("There is no row '{0}'.", key));
    return _rows[found->second];
  }

  /// A lazy view of the rows that pass, in the order they were added.
  auto GetValues(std::predicate<const Row&> auto filter) const { return _rows | std::views::filter(std::move(filter)); }

  int GetCount() const { return static_cast<int>(_rows.size()); }

 private:
  static Key ReadKey(const std::string& cell) {
    if constexpr (std::same_as<Key, int>) {
      return Extensions::Int(cell);
    } else {
      return cell;
    }
  }

  std::map<Key, std::size_t> _indices;
  std::vector<Row> _rows;
};

template <class Row>
using StringKeyTable = KeyedTable<std::string, Row>;
template <class Row>
using IntKeyTable = KeyedTable<int, Row>;

}  // namespace cindervale::backend
