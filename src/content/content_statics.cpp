/*
 * Drops the live record without saving it, so progress that must survive has to be saved before
 * the call.
 */
#include "content/content_statics.h"

#include "content/lan.h"
#include "content/local_save_service.h"
#include "content/soft_launch_content.h"

namespace cindervale::content {

void ResetContentStatics() {
  LocalSaveService::ResetRuntimeState();
  Lan::ResetRuntimeState();
  SoftLaunchContent::ResetRuntimeState();
}

}  // namespace cindervale::content
