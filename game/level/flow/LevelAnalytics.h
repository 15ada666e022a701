#pragma once

/// Reports on the level being played, as part of the main line or of a premium story, whichever it is.
namespace Tamberlo::Game::LevelAnalytics {

void RecordStart();
void RecordFailure();
void RecordContinue();

} // namespace Tamberlo::Game::LevelAnalytics
