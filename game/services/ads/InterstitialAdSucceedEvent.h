#pragma once

#include "framework/services/runtime/EventDispatcher.h"

namespace Tamberlo::Game {

/// Dispatched on the framework's event bus after every interstitial that was shown.
struct InterstitialAdSucceedEvent : Corvane::Framework::IEvent {};

} // namespace Tamberlo::Game
