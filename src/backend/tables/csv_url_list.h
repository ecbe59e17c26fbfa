/*
 * Pairs table names with the address of their text; an entry counts as remote until its `Source`
 * is set to `Local`.
 */
#pragma once

#include <string>
#include <vector>

namespace cindervale::backend {

enum class CsvSource : int { Remote = 0, Local = 1 };

/// Where a table's text is authored.
struct CsvUrl {
  CsvUrl(std::string name, std::string url) : Name(std::move(name)), Url(std::move(url)) {}

  bool IsLocal() const { return Source == CsvSource::Local; }

  std::string Name;
  std::string Url;
  CsvSource Source = CsvSource::Remote;
};

struct CsvUrlList {
  std::vector<CsvUrl> Urls;
};

}  // namespace cindervale::backend
