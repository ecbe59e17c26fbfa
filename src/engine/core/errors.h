#pragma once

#include <stdexcept>

namespace cindervale::engine {

/// Text or data that does not have the shape it must have.
struct FormatError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

/// A call that the present state does not allow.
struct InvalidOperationError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

struct KeyNotFoundError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

struct ArgumentError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

}  // namespace cindervale::engine
