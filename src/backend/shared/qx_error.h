/*
 * Carries the outcome of a call as a text key instead of an enum, so a key that this program does
 * not know survives being read, compared and written back. `ToString` is the one place that turns
 * a missing name into "None". Equality and the hash both go through it and therefore agree with
 * each other. The constants in `QXErrors` are ordinary values to compare a received error against.
 */
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "backend/layer.h"

namespace cindervale::backend {

/// The outcome of a call: a key shared with the server, compared as text. The server may send keys not listed here.
struct QXError {
  /// Without a name the key is "None".
  std::optional<std::string> Name;

  // Equal to `QXErrors::None`, although `Name` is unset here and set there. A reply that lacks its
  // "Code" member keeps this value and so reads as None.
  QXError() = default;
  // Explicit, so that a `std::string` does not silently become an error in a comparison or an
  // argument.
  explicit QXError(std::string name) : Name(std::move(name)) {}

  std::string ToString() const { return Name.value_or("None"); }
  // Letter case counts: "banned" is not `Banned`. An unset name equals "None", but a name set to
  // the empty text does not.
  friend bool operator==(const QXError& a, const QXError& b) { return a.ToString() == b.ToString(); }

  // Passes on the raw optional, not the `ToString` text, so an unset name is written as null and a
  // null is read back as unset.
  static void Describe(auto& self, auto visit) { visit("Name", self.Name); }
};

// The quoted text is what gets compared with the server's key, not the C++ identifier. Changing a
// text here alone makes replies with the old key stop matching.
struct QXErrors {
  static inline const QXError None{"None"};
  static inline const QXError Unknown{"Unknown"};
  static inline const QXError ServerMaintenance{"ServerMaintenance"};
  static inline const QXError TableNotReady{"TableNotReady"};
  static inline const QXError VersionMismatch{"VersionMismatch"};
  static inline const QXError UpdateCountMismatch{"UpdateCountMismatch"};
  static inline const QXError SignInFail{"SignInFail"};
  static inline const QXError Banned{"Banned"};
  static inline const QXError LeaderboardBan{"LeaderboardBan"};
  static inline const QXError DuplicatedLogin{"DuplicatedLogin"};
  static inline const QXError FirebaseError{"FirebaseError"};
  static inline const QXError MailNotFound{"MailNotFound"};
  static inline const QXError MailAlreadyRead{"MailAlreadyRead"};
  static inline const QXError MailExpired{"MailExpired"};
  static inline const QXError LeaderboardNotFound{"LeaderboardNotFound"};
  static inline const QXError LinkFail{"LinkFail"};
  static inline const QXError LinkCredentialAlreadyInUse{"LinkCredentialAlreadyInUse"};
  static inline const QXError LinkAlreadyLinked{"LinkAlreadyLinked"};
  static inline const QXError GuildNotFound{"GuildNotFound"};
  static inline const QXError NotGuildMember{"NotGuildMember"};
  static inline const QXError GuildAlreadyJoined{"GuildAlreadyJoined"};
  static inline const QXError GuildRequestAlreadyExists{"GuildRequestAlreadyExists"};
  static inline const QXError GuildRequestNotFound{"GuildRequestNotFound"};
  static inline const QXError GuildFull{"GuildFull"};
  static inline const QXError GuildMasterCannotLeave{"GuildMasterCannotLeave"};
  static inline const QXError NotGuildMaster{"NotGuildMaster"};
  static inline const QXError NotEnoughItem{"NotEnoughItem"};
  static inline const QXError NicknameDuplicate{"NicknameDuplicate"};
  static inline const QXError GuildNameDuplicate{"GuildNameDuplicate"};
  static inline const QXError NicknameInvalid{"NicknameInvalid"};
  static inline const QXError NicknameForbidden{"NicknameForbidden"};
  static inline const QXError GuildNameInvalid{"GuildNameInvalid"};
  static inline const QXError GuildNameForbidden{"GuildNameForbidden"};
  static inline const QXError NetworkError{"NetworkError"};
  static inline const QXError UserDeleted{"UserDeleted"};
  static inline const QXError UserNotExist{"UserNotExist"};
};

}  // namespace cindervale::backend

template <>
struct std::hash<cindervale::backend::QXError> {
  // Hashing `Name` itself could give an unset name and "None" different hashes although they are
  // equal, and unordered containers would then hold both.
  std::size_t operator()(const cindervale::backend::QXError& error) const {
    return std::hash<std::string>()(error.ToString());
  }
};
