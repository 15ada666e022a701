/*
 * Sends the current level's start, failure and continue reports, choosing between two sets of
 * analytics calls by whether a story is being played.
 */
#include "game/level/flow/LevelAnalytics.h"

#include "game/core/GameState.h"
#include "game/level/flow/LevelController.h"
#include "game/meta/stories/PremiumStoryController.h"
#include "game/services/analytics/AnalyticCore.h"

#include <algorithm>

namespace Tamberlo::Game {

namespace {

// Both member pointers share one type, so the two reports must take the same arguments.
template <class Cast, class... Details>
void Record(Cast mainLine, Cast premium, Details... details) {
    const Cast cast = PremiumStoryController::Instance().IsInStoryMode() ? premium : mainLine;
    (AnalyticCore::Instance().*cast)(GameState::Instance().CurrentLevel(), details...);
}

} // namespace

void LevelAnalytics::RecordStart() {
    Record(&AnalyticCore::CastLevelStart, &AnalyticCore::CastPremiumStart);
}

void LevelAnalytics::RecordFailure() {
    // A whole percentage, rounded down: stage 2 of 3 gives 66. The lower bound of 1 prevents a
    // division by zero when a level has no stages.
    const int progress = 100 * LevelController::CurrentStage() / std::max(LevelController::StagesCount(), 1);
    Record(&AnalyticCore::CastLevelFail, &AnalyticCore::CastPremiumFail, progress, GameState::LevelTime());
}

void LevelAnalytics::RecordContinue() {
    Record(&AnalyticCore::CastLevelContinue, &AnalyticCore::CastPremiumContinue, GameState::LevelTime());
}

} // namespace Tamberlo::Game
