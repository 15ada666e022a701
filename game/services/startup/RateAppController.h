#pragma once

namespace Tamberlo::Game {

namespace RateAppController {

/// Asks the player for stars, and a pleased one for a review in the store.
void ShowRateAppDialog();

} // namespace RateAppController

} // namespace Tamberlo::Game
