#pragma once

#include "engine/core/task.h"
#include "publisher/layer.h"

namespace cindervale::publisher {

/// Whether the app-services platform can be used. It waits out a check that someone else began, for about ten seconds,
/// and logs why when the answer is no.
Task<bool> CheckAppServiceDependencies();

}  // namespace cindervale::publisher
