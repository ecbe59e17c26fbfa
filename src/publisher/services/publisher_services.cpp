/*
 * Holds the single set of publisher services that the rest of the publisher's code reaches through
 * `Current`.
 */
#include "publisher/services/publisher_services.h"

#include "engine/core/errors.h"

namespace cindervale::publisher {
namespace {

std::optional<PublisherServices> installed;

}  // namespace

void PublisherServices::Install(PublisherServices services) {
  // Checked before the assignment, so a rejected set leaves the earlier one installed.
  // `PlatformName` is not checked.
  if (!services.Ads || !services.Attribution || !services.Analytics || !services.RemoteConfig || !services.Social) {
    throw ArgumentError("The publisher needs all of its services.");
  }
  installed = std::move(services);
}

void PublisherServices::Uninstall() { installed.reset(); }

const PublisherServices& PublisherServices::Current() {
  if (!installed) throw InvalidOperationError("The publisher's services are not installed.");
  // The reference points into `installed`, so it must not be kept across `Uninstall`.
  return *installed;
}

}  // namespace cindervale::publisher
