/*
 * Gives the untyped transports a typed face. Each call passes `ReadResponse<T>` along as a plain
 * function pointer, the transport carries the result as a `std::any`, and `Typed<T>` takes it out
 * again once the reply is in.
 */
#pragma once

#include <any>

#include "backend/client/qx.h"
#include "backend/shared/remote_response.h"

// The typed calls of `QX`. The two transports are compiled once, and carry a call's result as a `std::any`.
namespace cindervale::backend {
namespace detail {

using AnyResponse = RemoteResponse<std::any>;
using ResponseReader = AnyResponse (*)(const Json&);

Task<RemoteResult<std::any>> RemoteCall(std::string prefix, std::string method, Json param, ResponseReader read);
Task<AnyResponse> VantorCall(std::string method, Json param, ResponseReader read);

template <class T>
AnyResponse ReadResponse(const Json& json) {
  auto typed = FromWire<RemoteResponse<T>>(json);
  AnyResponse erased{typed, std::nullopt};
  // Stores exactly a `T`, since `std::any_cast` matches the exact type and throws on any other,
  // even a convertible one.
  if (typed.Result) erased.Result.emplace(std::in_place_type<T>, std::move(*typed.Result));
  return erased;
}

template <class T>
std::optional<T> Unerase(const std::optional<std::any>& result) {
  if (!result) return std::nullopt;
  return std::any_cast<T>(*result);
}

template <class T>
Task<RemoteResult<T>> Typed(Task<RemoteResult<std::any>> call) {
  const RemoteResult<std::any> outcome = co_await call;
  co_return RemoteResult<T>{Unerase<T>(outcome.Result), outcome.Error};
}

// Keeps the result alone: a caller sees none for any reply without one and cannot tell why.
template <class T>
Task<std::optional<T>> Typed(Task<AnyResponse> call) {
  const AnyResponse reply = co_await call;
  co_return Unerase<T>(reply.Result);
}

}  // namespace detail

// Both template arguments below must be the same `T`. The parameter is copied into the call, so
// the caller's object may go while the reply is pending.
template <class T>
Task<RemoteResult<T>> QX::RemoteUser(std::string method, const Json& param) {
  return detail::Typed<T>(detail::RemoteCall("user", std::move(method), param, detail::ReadResponse<T>));
}

template <class T>
Task<RemoteResult<T>> QX::RemoteGuild(std::string method, const Json& param) {
  return detail::Typed<T>(detail::RemoteCall("guild", std::move(method), param, detail::ReadResponse<T>));
}

template <class T>
Task<std::optional<T>> QX::VantorCall(std::string method, const Json& param) {
  return detail::Typed<T>(detail::VantorCall(std::move(method), param, detail::ReadResponse<T>));
}

}  // namespace cindervale::backend
