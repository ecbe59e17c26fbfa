#pragma once

#include "publisher/layer.h"

// The layer's load hooks, one for each phase.
namespace cindervale::publisher {

void RegisterPublisherComponents();
void ResetPublisherStatics();
/// After `PublisherServices::Install`.
void StartPublisherBeforeScene();
void StartPublisherAfterScene();

}  // namespace cindervale::publisher
