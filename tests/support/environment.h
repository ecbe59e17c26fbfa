/*
 * Overrides environment variables for a scope: the constructor notes each old value before it sets
 * the new one, and the destructor puts the old ones back. A variable that was unset is unset
 * again, not left empty.
 */
#pragma once

#include <cstdlib>
#include <initializer_list>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace cindervale::test {

/// Sets the variables, or unsets those given no value, for as long as it lives.
class Environment {
 public:
  Environment(std::initializer_list<std::pair<const char*, const char*>> values) {
    for (const auto& [name, value] : values) {
      const char* old = std::getenv(name);
      // Copied into a string, because the pointer from `getenv` may dangle once the variable is
      // set.
      _old.emplace_back(name, old ? std::optional<std::string>(old) : std::nullopt);
      Set(name, value);
    }
  }
  ~Environment() {
    for (const auto& [name, value] : _old) Set(name.c_str(), value ? value->c_str() : nullptr);
  }
  Environment(const Environment&) = delete;
  Environment& operator=(const Environment&) = delete;

 private:
  static void Set(const char* name, const char* value) {
    if (value) {
      setenv(name, value, 1);
    } else {
      unsetenv(name);
    }
  }

  std::vector<std::pair<std::string, std::optional<std::string>>> _old;
};

}  // namespace cindervale::test
