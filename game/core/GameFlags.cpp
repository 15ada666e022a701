/*
 * Builds the one global set of flags and fills its addresses from the settings.
 */
#include "game/core/GameFlags.h"

#include "engine/core/Global.h"
#include "engine/core/Settings.h"

namespace Tamberlo::Game {

GameFlags::GameFlags() : ShareUrlAndroid(Engine::Settings::GetString("links.storePage")) {
    for (const char* server : {"content.firstServer", "content.secondServer"}) {
        AssetsBaseUrls.push_back(Engine::Settings::GetString(server) + "/lmb2/");
    }
    // Must follow the loop, since it builds on the first server's address.
    LevelsDataPath = AssetsBaseUrls.front() + LevelsFileName;
}

GameFlags& Flags() {
    return Engine::Global<GameFlags>();
}

} // namespace Tamberlo::Game
