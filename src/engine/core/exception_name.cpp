/*
 * Rethrows a held exception to learn its dynamic type and gives that type's demangled name without
 * its scope, or "Unknown" for a null pointer or a type outside std::exception.
 */
#include "engine/core/exception_name.h"

#include <cstdlib>
#include <memory>
#include <typeinfo>

#include <cxxabi.h>

namespace cindervale::engine {
namespace {

std::string PlainName(const std::type_info& type) {
  const std::unique_ptr<char, decltype(&std::free)> demangled(
      abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), &std::free);
  const std::string name = demangled ? demangled.get() : type.name();
  // Searching back from the first '<' keeps scopes inside template arguments out of it:
  // "a::B<c::D>" gives "B<c::D>".
  const auto scope = name.rfind("::", name.find('<'));
  return scope == std::string::npos ? name : name.substr(scope + 2);
}

}  // namespace

std::string TypeNameOf(const std::exception_ptr& error) {
  try {
    if (error) std::rethrow_exception(error);
  } catch (const std::exception& exception) {
    return PlainName(typeid(exception));
  } catch (...) {
  }
  return "Unknown";
}

}  // namespace cindervale::engine
