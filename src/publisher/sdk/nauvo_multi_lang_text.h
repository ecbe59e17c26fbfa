#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "publisher/layer.h"

namespace cindervale::publisher {

/// Gives the text on its node the entry for the device's language, or else the English one, or else the first.
class NauvoMultiLangText final : public Component {
 public:
  struct TextPair {
    /// As `Application::systemLanguage`.
    std::string language;
    std::string text;

    void Describe(Fields& fields);
  };

  /// Shows the entries in turn, for checking that each fits.
  void NextText();

  void Describe(Fields& fields) override;

 private:
  void OnStart() override;
  void ShowEntry(std::size_t index);

  /// Never empty.
  std::vector<TextPair> _texts;
  std::size_t _index = 0;
};

}  // namespace cindervale::publisher
