/*
 * Keeps the one set of device services that the whole client shares.
 */
#include "backend/services/backend_services.h"

#include "engine/core/errors.h"

namespace cindervale::backend {
namespace {

std::optional<BackendServices> installed;

}  // namespace

void BackendServices::Install(BackendServices services) {
  // Checked before the assignment, so a refused set leaves the earlier one in use.
  if (!services.Https || !services.Auth || !services.Google || !services.Apple || !services.Push) {
    throw ArgumentError("A backend service is missing.");
  }
  installed = std::move(services);
}

void BackendServices::Uninstall() { installed.reset(); }

bool BackendServices::IsInstalled() { return installed.has_value(); }

// The reference points into the shared slot: do not hold it across `Install` or `Uninstall`.
const BackendServices& BackendServices::Current() {
  if (!installed) throw InvalidOperationError("The backend's services are not installed.");
  return *installed;
}

}  // namespace cindervale::backend
