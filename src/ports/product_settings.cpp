/*
 * Looks the settings asset up by its path at each call, with one static default object to fall
 * back on, and ties the asset's three fields to their names for loading.
 */
#include "ports/product_settings.h"

#include "engine/scene/fields.h"

namespace cindervale::session {

const ProductSettings& ProductSettings::Current() {
  static const ProductSettings Defaults;
  const auto authored = Resources::Find<ProductSettings>(ResourcesPath);
  return authored ? *authored : Defaults;
}

void ProductSettings::Describe(Fields& fields) {
  fields("includePaidFeatures", IncludePaidFeatures)("privacyPolicyUrl", PrivacyPolicyUrl);
  fields("supportAddress", SupportAddress);
}

std::shared_ptr<ProductSettings> ProductSettings::LoadResource(std::string_view path) {
  return LoadDescribed<ProductSettings>(path);
}

}  // namespace cindervale::session
