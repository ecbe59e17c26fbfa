#pragma once

#include <functional>

#include "engine/core/log.h"
#include "ports/layer.h"

namespace cindervale::session {

/// How a request ends. May be empty.
using Completion = std::function<void(bool succeeded)>;

/// Tells the caller, and logs what its callback throws. Answers `result`.
inline bool CompleteSafely(const Completion& completed, bool result) {
  if (completed) Guarded([&] { completed(result); });
  return result;
}

/// Puts a question to an outside service. One that throws is logged and has said no.
template <class Question>
bool AskSafely(Question&& question) {
  bool answer = false;
  Guarded([&] { answer = question(); });
  return answer;
}

}  // namespace cindervale::session
