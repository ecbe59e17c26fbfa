#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>

#include "ports/layer.h"

namespace cindervale::session {

/// The phone's games service, reached through the static methods of the game's Android layer. Nothing blocks: a call
/// starts an action under a request id, and its result is polled. Any method may throw.
class IPlayServicesBridge {
 public:
  using Argument = std::variant<bool, std::int32_t, std::int64_t>;
  static constexpr std::string_view JavaClass = "com.halvorine.cindervale.PlayServicesBridge";

  virtual ~IPlayServicesBridge() = default;

  /// The first argument is the request id. A cancel must be accepted for a finished or unknown id.
  virtual void Call(std::string_view method, std::span<const Argument> arguments) = 0;
  /// "pending" until the action has ended.
  virtual std::optional<std::string> Poll(std::string_view method, std::int32_t requestId) = 0;
};

}  // namespace cindervale::session
