#pragma once

namespace Tamberlo::Game {

namespace RateAppController {

/// Asks the store for its review dialog.
void ShowRateAppDialog();

} // namespace RateAppController

} // namespace Tamberlo::Game
