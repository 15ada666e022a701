/*
 * Opens a web page by using the link as an index into a table of settings keys.
 */
#include "game/core/Links.h"

#include "engine/core/Settings.h"
#include "platform/ISharingSdk.h"
#include "platform/Sdk.h"

#include <array>

namespace Tamberlo::Game {

void OpenLink(Link link) {
    // Keep the order of the `Link` enumerators: `Terms` is 1 and picks "links.terms".
    constexpr std::array Keys = {"links.privacyPolicy", "links.terms", "links.webIndexing", "links.storePage"};
    Platform::Sdk<Platform::ISharingSdk>().OpenUrl(Engine::Settings::GetString(Keys[static_cast<std::size_t>(link)]));
}

} // namespace Tamberlo::Game
