/*
 * Loads the publisher's settings through the engine's resource lookup and hands out one shared
 * empty instance when none is found, so a caller can test a field for emptiness instead of testing
 * for null.
 */
#include "publisher/sdk/publisher_settings.h"

#include "engine/scene/fields.h"

namespace cindervale::publisher {

const PublisherSettings& PublisherSettings::Current() {
  static const PublisherSettings Empty;
  const auto authored = Resources::Find<PublisherSettings>(ResourcesPath);
  return authored ? *authored : Empty;
}

void PublisherSettings::Describe(Fields& fields) {
  // The text keys stand apart from the member names: a member can be renamed alone, but a changed
  // key no longer matches assets authored with the old one.
  fields("koreanTermsUrl", KoreanTermsUrl)("englishTermsUrl", EnglishTermsUrl);
  fields("koreanPrivacyPolicyUrl", KoreanPrivacyPolicyUrl)("englishPrivacyPolicyUrl", EnglishPrivacyPolicyUrl);
  fields("socialAppId", SocialAppId)("socialClientToken", SocialClientToken);
}

std::shared_ptr<PublisherSettings> PublisherSettings::LoadResource(std::string_view path) {
  return LoadDescribed<PublisherSettings>(path);
}

}  // namespace cindervale::publisher
