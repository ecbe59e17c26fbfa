#pragma once

#include <functional>
#include <map>
#include <string>

namespace cindervale::backend {

/// Comma-separated texts by table name, as the server delivers them.
using TableTexts = std::map<std::string, std::string, std::less<>>;

}  // namespace cindervale::backend
