/*
 * Keeps the language code and its translations in one global record and serves lookups from it. A
 * change of language replaces the record first and refreshes the localizable texts afterwards,
 * because they read it through `GetString`.
 */
#include "game/core/localization/LocalizationController.h"

#include "engine/core/Device.h"
#include "engine/core/Global.h"
#include "engine/core/Strings.h"
#include "engine/storage/Prefs.h"
#include "game/core/localization/LocalizableText.h"
#include "game/core/localization/Translations.h"

#include <algorithm>

namespace Tamberlo::Game {

namespace {

constexpr std::string_view RememberedLanguageKey = "Language";

// The result views an entry of `Languages`, not the argument, so it can be kept after the caller's
// string is gone.
std::string_view Supported(std::string_view languageCode) {
    const auto found = std::ranges::find(Languages, languageCode);
    return found == Languages.end() ? Languages.front() : *found;
}

struct CurrentLanguage {
    std::string_view code = Supported(Engine::Prefs::GetString(RememberedLanguageKey, Engine::Device::LanguageCode()));
    // Declared after `code` because its initializer reads it.
    Translations translations = LoadTranslations(code);
};

} // namespace

std::string LocalizationController::GetString(std::string_view key) {
    const Translations& translations = Engine::Global<CurrentLanguage>().translations;
    const auto found = translations.find(key);
    return found == translations.end() || found->second.empty() ? "null" : found->second;
}

std::string LocalizationController::GetString(std::string_view key, std::string_view x, std::string_view y,
                                              std::string_view z) {
    using Engine::ReplaceAll;
    // The replacements run in turn, so a "YYY" inside x is filled as well.
    return ReplaceAll(ReplaceAll(ReplaceAll(GetString(key), "XXX", x), "YYY", y), "ZZZ", z);
}

void LocalizationController::SetLanguage(std::string_view languageCode, bool rememberLanguage, bool force) {
    // An unknown code such as "de" becomes "en", and that is also what gets remembered.
    const std::string_view code = Supported(languageCode);
    if (rememberLanguage) {
        Engine::Prefs::SetString(RememberedLanguageKey, code);
    }
    if (CurrentLanguage& current = Engine::Global<CurrentLanguage>(); force || current.code != code) {
        current = {code, LoadTranslations(code)};
        LocalizableText::UpdateAll();
    }
}

} // namespace Tamberlo::Game
