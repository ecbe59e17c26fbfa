#pragma once

#include <memory>
#include <string>

#include "backend/services/account_providers.h"
#include "backend/services/auth_service.h"
#include "backend/services/push_service.h"
#include "engine/net/https.h"

namespace cindervale::backend {

/// What the client needs of the device it runs on.
struct BackendServices {
  std::shared_ptr<HttpsClient> Https;
  std::shared_ptr<AuthService> Auth;
  std::shared_ptr<GoogleSignIn> Google;
  std::shared_ptr<AppleSignIn> Apple;
  std::shared_ptr<PushService> Push;
  std::string DeviceModel;
  /// Such as "ko-KR"; empty when the device has none.
  std::string CultureName;

  /// All five services must be there. Not while a call is under way.
  static void Install(BackendServices services);
  static void Uninstall();
  static bool IsInstalled();
  /// Throws before `Install`.
  static const BackendServices& Current();
};

}  // namespace cindervale::backend
