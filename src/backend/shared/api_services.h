/*
 * Declares the narrow interfaces through which an `ApiUser` reaches leaderboards, guild, mail and
 * error reporting. The implementation is passed in by reference, so the user's operations do not
 * depend on how the server stores or sends anything. Guild and mail also have versions that do
 * nothing.
 */
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "backend/shared/qx_error.h"
#include "backend/shared/records.h"

// What the server offers to the operations of an `ApiUser`.
namespace cindervale::backend {

class ILeaderboardService {
 public:
  virtual ~ILeaderboardService() = default;
  virtual void UpdateScore(const std::string& leaderboardId, std::int64_t score, const std::string& extraData) = 0;
};

class IGuildService {
 public:
  virtual ~IGuildService() = default;
  // Takes a function, not a value, so the implementer decides when the change is applied and to
  // which data.
  virtual void UpdateData(const std::function<void(GuildData&)>& change) = 0;
};

class IMailService {
 public:
  virtual ~IMailService() = default;
  virtual void Send(const std::string& userId, const std::string& title, const std::vector<Item>& items) = 0;
  virtual void SendToMe(const std::string& title, const std::vector<Item>& items) = 0;
};

class IErrorService {
 public:
  virtual ~IErrorService() = default;
  virtual void SetError(const QXError& error) = 0;
};

// Never runs the change it is given, so callers must not count on side effects of that function.
class NullGuildService final : public IGuildService {
 public:
  void UpdateData(const std::function<void(GuildData&)>&) override {}
};

class NullMailService final : public IMailService {
 public:
  void Send(const std::string&, const std::string&, const std::vector<Item>&) override {}
  void SendToMe(const std::string&, const std::vector<Item>&) override {}
};

}  // namespace cindervale::backend
