/*
 * Keeps one translator and one current language for the process, both filled on first use. A
 * lookup goes through the loader to the translator, while a language change stores the choice
 * before it tells the subscribers.
 */
#include "content/lan.h"

#include <optional>
#include <utility>

#include "content/localization/translator.h"
#include "content/tables/balance_csv_table.h"
#include "engine/core/application.h"
#include "engine/io/preferences.h"

namespace cindervale::content {
namespace {

constexpr std::string_view LanguagePreference = "Cindervale.Language";

std::optional<Translator> translator;
std::optional<GameLanguage> currentLanguage;

/// A bad table throws once. After that the rows before its fault still answer, so the screen stays usable.
Translator& EnsureLoaded() {
  // The translator exists before its rows are added, so a throw midway leaves it set and later
  // calls skip loading.
  if (!translator) {
    translator.emplace();
    for (const BalanceCsvRow& row : BalanceCsvTable::Load("Localization/language")) translator->Add(row);
  }
  return *translator;
}

GameLanguage PreferredLanguage() {
  // A missing or unknown stored name gives a negative index, and the device's language then
  // decides.
  const int chosen = FindEnumValue(GameLanguageNames, Preferences::GetString(LanguagePreference));
  if (chosen >= 0) return static_cast<GameLanguage>(chosen);
  return Application::Current().systemLanguage == "ko" ? GameLanguage::Korean : GameLanguage::English;
}

}  // namespace

std::string Lan::GetForLanguage(std::string_view keyOrKorean, GameLanguage language) {
  return keyOrKorean.empty() ? std::string() : EnsureLoaded().Translate(keyOrKorean, language);
}

bool Lan::HasKey(std::string_view keyOrKorean) { return !keyOrKorean.empty() && EnsureLoaded().Has(keyOrKorean); }

bool Lan::ContainsKorean(std::string_view text) { return content::ContainsKorean(text); }

GameLanguage Lan::CurrentLanguage() {
  if (!currentLanguage) currentLanguage = PreferredLanguage();
  return *currentLanguage;
}

void Lan::SetLanguage(GameLanguage language, bool persist) {
  // With no language read yet, the old value is empty and differs from any language, so the event
  // is raised even if the player's stored choice was the same.
  const bool changed = std::exchange(currentLanguage, language) != language;
  if (persist) {
    Preferences::SetString(LanguagePreference, NameOf(language));
    Preferences::Flush();
  }
  if (changed) LanguageChanged.Raise();
}

void Lan::ToggleLanguage() {
  // Reading the current language first also loads the stored choice, so the toggle starts from
  // what the player sees.
  SetLanguage(CurrentLanguage() == GameLanguage::Korean ? GameLanguage::English : GameLanguage::Korean, true);
}

void Lan::ResetRuntimeState() {
  translator.reset();
  currentLanguage.reset();
  LanguageChanged.Clear();
}

}  // namespace cindervale::content
