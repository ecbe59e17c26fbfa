#pragma once

#include "backend/services/backend_services.h"
#include "platform/layer.h"

namespace cindervale::platform {

/// Real HTTPS, an anonymous user that is kept between launches, and neither account providers nor push messages.
backend::BackendServices MakeDesktopBackendServices();

/// A load hook: gives the backend client those services.
void InstallDesktopBackendServices();

}  // namespace cindervale::platform
