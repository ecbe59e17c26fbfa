/*
 * Converts the attribution service's optional record into the SDK's own value type, and reduces
 * the social install referrer to whether there was one.
 */
#pragma once

#include <optional>
#include <string>

#include "engine/core/unicode.h"
#include "publisher/services/attribution_service.h"

namespace cindervale::publisher {

/// Which campaign brought the player. The texts are trimmed.
struct NauvoAttributionData {
  std::string TrackerToken;
  std::string TrackerName;
  std::string Network;
  std::string Campaign;
  std::string AdGroup;
  std::string Creative;
  bool HasFbInstallReferrer = false;

  static std::optional<NauvoAttributionData> FromAdjust(const std::optional<AttributionRecord>& record) {
    // No record gives no value, so a caller can tell missing attribution from a record whose texts
    // are blank.
    if (!record) return std::nullopt;
    // Makes a string of its own for each field, so the result does not depend on the record's
    // lifetime.
    const auto tidy = [](std::string_view text) { return std::string(Trim(text)); };
    // Designated initializers must follow the order in which the fields are declared.
    return NauvoAttributionData{.TrackerToken = tidy(record->TrackerToken),
                                .TrackerName = tidy(record->TrackerName),
                                .Network = tidy(record->Network),
                                .Campaign = tidy(record->Campaign),
                                .AdGroup = tidy(record->AdGroup),
                                .Creative = tidy(record->Creative),
                                .HasFbInstallReferrer = !IsBlank(record->SocialInstallReferrer)};
  }
};

}  // namespace cindervale::publisher
