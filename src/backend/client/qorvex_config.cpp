/*
 * Loads the configuration resource on demand and shares one read-only copy through `loaded`.
 * `Required` builds on `Instance`, and `Unload` makes the next request load afresh.
 */
#include "backend/client/qorvex_config.h"

#include "engine/core/errors.h"
#include "engine/scene/fields.h"

namespace cindervale::backend {
namespace {

std::shared_ptr<const QorvexConfig> loaded;

}  // namespace

void QorvexConfig::Describe(Fields& fields) {
  fields("FirebaseProject", FirebaseProject);
  fields("CloudRunServiceDev", CloudRunServiceDev);
  fields("CloudRunServiceLive", CloudRunServiceLive);
  fields("ServerDomainDev", ServerDomainDev);
  fields("ServerDomainLive", ServerDomainLive);
  fields("ServerDomainLocal", ServerDomainLocal);
  fields("ServerDomainCustom", ServerDomainCustom);
  fields("ConnectionType", ConnectionType);
  fields("BootstrapAddress", BootstrapAddress);
  fields("GoogleWebClientId", GoogleWebClientId);
  fields("AppleProviderId", AppleProviderId);
  fields("AppVersion", AppVersion);
  fields("ExtraCaFile", ExtraCaFile);
}

std::shared_ptr<const QorvexConfig> QorvexConfig::Instance() {
  // A null result is not remembered, so a missing resource is looked for again at the next call.
  if (!loaded) loaded = LoadDescribed<QorvexConfig>("QorvexConfig");
  return loaded;
}

const QorvexConfig& QorvexConfig::Required() {
  if (!Instance()) throw InvalidOperationError("The resource QorvexConfig is missing.");
  // The reference does not keep the object alive; code that may run across an `Unload` should hold
  // the pointer from `Instance`.
  return *loaded;
}

void QorvexConfig::Unload() { loaded.reset(); }

}  // namespace cindervale::backend
