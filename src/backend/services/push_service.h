#pragma once

#include <string>

#include "backend/layer.h"
#include "engine/core/task.h"

namespace cindervale::backend {

enum class NotificationPermission : int { NotRequested, RequestPending, Allowed, Denied };

/// Push messaging by topic, and the system's own permission to show notifications.
class PushService {
 public:
  virtual ~PushService() = default;

  virtual Task<> RequestPermission() = 0;
  virtual Task<> Subscribe(std::string topic) = 0;
  virtual Task<> Unsubscribe(std::string topic) = 0;

  /// Shows the system's prompt if it is due; the permission is pending until the player answers.
  virtual void AskToPostNotifications() = 0;
  virtual NotificationPermission PermissionToPost() const = 0;
};

}  // namespace cindervale::backend
