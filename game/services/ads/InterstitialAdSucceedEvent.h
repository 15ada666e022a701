#pragma once

namespace Tamberlo::Game {

/// Dispatched on the framework's event bus after every interstitial that was shown.
struct InterstitialAdSucceedEvent {};

} // namespace Tamberlo::Game
