/*
 * On Awake, reads the packed INI file for "ru" or "en" and hands it to `LocaleManager`; a system
 * language such as "de" gets "en".
 */
#include "game/core/localization/StringsLoader.h"

#include "engine/core/Device.h"
#include "engine/storage/Content.h"
#include "game/core/localization/LocaleManager.h"

namespace Tamberlo::Game {

ENGINE_COMPONENT(StringsLoader);

void StringsLoader::Awake() {
    _locale = Engine::Device::LanguageCode() == "ru" ? "ru" : "en";
    LocaleManager::SetLocaleData(Engine::Content::ReadOrThrow(fmt::format("resources/{}_strings.ini", _locale)));
}

} // namespace Tamberlo::Game
