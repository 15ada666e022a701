#pragma once

namespace Tamberlo::Game {

/// The web pages that the game leads to. Their addresses are the settings under "links".
enum class Link { PrivacyPolicy, Terms, WebIndexing, StorePage };

void OpenLink(Link link);

} // namespace Tamberlo::Game
