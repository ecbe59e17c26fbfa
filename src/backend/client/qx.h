#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "backend/shared/qx_error.h"
#include "backend/shared/records.h"
#include "backend/shared/table_texts.h"
#include "engine/core/json.h"
#include "engine/core/task.h"

namespace cindervale::backend {

enum class SignInType : int { None = 0, Guest = 1, Google = 2, Apple = 3 };

/// A call's key, with its result where the reply had one.
template <class T>
struct RemoteResult {
  std::optional<T> Result;
  QXError Error;
};

/// The client of the game's server, for the main thread. The game itself uses only the leaderboard path.
/// The other calls run one at a time and answer with an error key instead of throwing.
class QX {
 public:
  /// Puts the client back as it was at launch, hooks and services included.
  static void Reset();

  /// The last records that a reply carried.
  static const std::optional<UserData>& User();
  static const std::optional<GuildData>& Guild();
  static const std::string& GuildId();
  static const std::string& Nickname();
  /// The authentication service's user; "" without one.
  static std::string UserId();
  static bool IsGuest();

  // Hooks for the application; any may be empty. A detail is a text, the server's message, or null.
  static inline std::function<void(bool busy)> OnBusy;
  static inline std::function<void(const QXError& error, const Json& detail)> OnError;
  static inline std::function<void()> OnUserChanged;
  static inline std::function<void()> OnGuildChanged;
  /// Asked after a network failure or a time-out whether to try again.
  static inline std::function<Task<bool>(QXError error, std::string message)> OnRetryPrompt;

  // Any call by name; a null `param` is no body. The typed forms are defined in "backend/client/calls.h".
  template <class T>
  static Task<RemoteResult<T>> RemoteUser(std::string method, const Json& param);
  template <class T>
  static Task<RemoteResult<T>> RemoteGuild(std::string method, const Json& param);
  static Task<QXError> RemoteUser(std::string method, const Json& param);
  static Task<QXError> RemoteGuild(std::string method, const Json& param);

  // The leaderboard path takes no turn, logs nothing and throws: an `OnlineLeaderboardException` where there is a key.
  static Task<> OpenVantorSession();
  template <class T>
  static Task<std::optional<T>> VantorCall(std::string method, const Json& param);
  static void SetVantorNickname(std::string nickname);

  struct BootstrapInfo {
    /// Empty for no limit.
    std::string minVersion;
    std::string maxVersion;
    bool running = false;
    std::int64_t openTime = 0;
    std::string serverUrlDev;
    std::string serverUrlLive;

    static void Describe(auto& self, auto visit) {
      visit("minVersion", self.minVersion);
      visit("maxVersion", self.maxVersion);
      visit("running", self.running);
      visit("openTime", self.openTime);
      visit("serverUrlDev", self.serverUrlDev);
      visit("serverUrlLive", self.serverUrlLive);
    }
  };

  /// Refuses an app that is too old and picks its server. Throws for a malformed version or a failed dependency check.
  static Task<QXError> Init();
  /// None for a failure status; throws when there is no readable reply.
  static Task<std::optional<BootstrapInfo>> GetBootstrap();
  /// Connects, then loads the tables and the banned words.
  static Task<QXError> Start();
  static Task<QXError> Connect();
  static Task<RemoteResult<Instant>> GetServerTime();
  static Task<RemoteResult<TableTexts>> GetTables();
  /// Registers the version if the resource folder "Tables" holds any text.
  static void LoadLocalTables(const std::string& version);

  /// A preference kept for the application; signing in neither reads nor writes it.
  static SignInType GetSignInType();
  static void SetSignInType(SignInType type);
  /// Opens a session for the user who is already signed in on the device.
  static Task<QXError> QuickSignIn();
  /// As `QuickSignIn` when there is such a user, whatever the type.
  static Task<QXError> SignIn(SignInType type);
  /// Turns a guest into an account holder.
  static Task<QXError> LinkAccount(SignInType type);

  static Task<QXError> DeleteUser();
  static Task<QXError> ChangeNickname(std::string nickname);
  static Task<RemoteResult<LeaderboardResult>> GetRanks(std::string leaderboardId);
  static Task<RemoteResult<std::vector<Mail>>> GetMails();
  static Task<RemoteResult<Mail>> ReadMail(std::string mailId);
  static Task<RemoteResult<std::vector<Mail>>> ReadAllMails();
  static Task<RemoteResult<std::vector<Notice>>> GetNotices();

  // For developers.
  static Task<QXError> AddGold(int add);
  static Task<QXError> RemoveGold(int remove);
  static Task<QXError> SetGold(int set);
  static Task<QXError> RandomGold();
  static Task<QXError> UserLeaderboardTest();
  static Task<QXError> GuildLeaderboardTest();

  static Task<RemoteResult<GuildInfo>> GetGuildInfo();
  /// The result is the new guild's id.
  static Task<RemoteResult<std::string>> CreateGuild(std::string guildName);
  static Task<QXError> RequestJoinGuild(std::string guildId);
  static Task<RemoteResult<std::vector<GuildMember>>> GetGuildRequests();
  static Task<QXError> HandleGuildRequest(std::string userId, bool accept);
  static Task<QXError> KickGuildMember(std::string userId);
  static Task<RemoteResult<std::vector<GuildInfo>>> GetGuildList(std::optional<std::string> cursor,
                                                                 std::optional<std::string> direction);
  static Task<RemoteResult<std::vector<GuildInfo>>> SearchGuild(std::optional<std::string> guildId,
                                                                std::optional<std::string> guildName);
  static Task<QXError> LeaveGuild();

  static constexpr std::string_view PushTopic = "all";
  static constexpr std::string_view PushPrefKey = "QX.Push.Subscribed";
  /// The player's choice; true until one is made.
  static bool IsPushSubscribed();
  static bool IsOsPushAuthorized();
  /// Brings the subscription in line with the choice.
  static Task<> InitPush();
  /// The choice is stored only once the service has confirmed it; false when it did not.
  static Task<bool> SetPushSubscribed(bool enabled);
  static Task<bool> TogglePushSubscribed();
};

}  // namespace cindervale::backend
