#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "ports/layer.h"

namespace cindervale::engine {
class Fields;
}

namespace cindervale::session {

/// The configuration asset that says what this edition of the game is.
struct ProductSettings {
  static constexpr std::string_view ResourcesPath = "ProductSettings";

  /// Every player has both x3 buffs, the gem bank, automation and the passes without buying them. The screens are
  /// written for this, so it is on as shipped.
  bool IncludePaidFeatures = true;
  std::string PrivacyPolicyUrl;
  /// What the options popup tells a player who wants to write to us.
  std::string SupportAddress;

  /// The defaults above when the asset is missing.
  static const ProductSettings& Current();

  void Describe(Fields& fields);
  static std::shared_ptr<ProductSettings> LoadResource(std::string_view path);
};

}  // namespace cindervale::session
