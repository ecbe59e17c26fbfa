#pragma once

#include <memory>
#include <optional>

#include "backend/shared/qx_error.h"
#include "backend/shared/records.h"
#include "backend/shared/wire.h"

namespace cindervale::backend {

template <class T = void>
struct RemoteResponse;

/// What every reply of the server carries.
template <>
struct RemoteResponse<void> {
  QXError Code;
  /// The player's records, when the call changed or refreshed them.
  std::optional<UserData> User;
  std::optional<GuildData> Guild;
  /// A detail of a failure; any JSON value, or none.
  std::shared_ptr<const Json> Message;

  static void Describe(auto& self, auto visit) {
    visit("Code", self.Code);
    visit("User", self.User);
    visit("Guild", self.Guild);
    visit("Message", self.Message);
  }
};

template <class T>
struct RemoteResponse : RemoteResponse<> {
  std::optional<T> Result;

  static void Describe(auto& self, auto visit) {
    RemoteResponse<>::Describe(self, visit);
    visit("Result", self.Result);
  }
};

}  // namespace cindervale::backend
