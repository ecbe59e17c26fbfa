#pragma once

#include <cstdint>
#include <optional>
#include <utility>

#include "ports/completion.h"

namespace cindervale::session {

/// Holds a port's one request in flight. Each has its own revision, so an answer that comes twice, or after the
/// request was cancelled, finds nothing to settle.
class RequestSlot {
 public:
  using Revision = std::uint64_t;

  bool IsInFlight() const { return _completed.has_value(); }
  Revision Current() const { return _revision; }

  Revision Open(Completion completed) {
    _completed = std::move(completed);
    return ++_revision;
  }

  /// Ends that request and hands over its callback; none if it has ended already.
  std::optional<Completion> Close(Revision revision) {
    return revision == _revision ? std::exchange(_completed, std::nullopt) : std::nullopt;
  }

 private:
  std::optional<Completion> _completed;
  Revision _revision = 0;
};

}  // namespace cindervale::session
