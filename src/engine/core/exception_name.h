#pragma once

#include <exception>
#include <string>

namespace cindervale::engine {

/// The name of an exception's type without its namespaces, for reports that must not carry its message.
std::string TypeNameOf(const std::exception_ptr& error);

}  // namespace cindervale::engine
