#pragma once

#include "platform/publisher/stand_in_panel.h"

namespace cindervale::platform {

void RegisterStandInComponents();

/// A load hook: gives the publisher a test ad, a remote configuration from the data folder, and analytics that go no
/// further than the debug log.
void InstallDesktopPublisherServices(Translator translate);

}  // namespace cindervale::platform
