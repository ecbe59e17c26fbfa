#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "publisher/layer.h"

namespace cindervale::engine {
class Fields;
}

namespace cindervale::publisher {

/// The configuration asset with the publisher's web pages and its app at the social network.
struct PublisherSettings {
  static constexpr std::string_view ResourcesPath = "PublisherSettings";

  std::string KoreanTermsUrl;
  std::string EnglishTermsUrl;
  std::string KoreanPrivacyPolicyUrl;
  std::string EnglishPrivacyPolicyUrl;
  std::string SocialAppId;
  std::string SocialClientToken;

  /// All empty when the asset is missing.
  static const PublisherSettings& Current();

  void Describe(Fields& fields);
  static std::shared_ptr<PublisherSettings> LoadResource(std::string_view path);
};

}  // namespace cindervale::publisher
