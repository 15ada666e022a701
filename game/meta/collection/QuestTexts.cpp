/*
 * Builds the popups' quest lines from localized strings and the targets held by TestLogic. Play
 * time is the special case: its target is rounded up to whole hours for display, while completion
 * is judged by the exact seconds.
 */
#include "game/meta/collection/QuestTexts.h"

#include "game/core/TestLogic.h"
#include "game/core/localization/LocalizationController.h"
#include "game/meta/collection/Quests.h"
#include "game/meta/heist/HeistTime.h"

#include <fmt/format.h>

namespace Tamberlo::Game {

namespace {

using std::chrono::hours;

int ShownTarget(int quest) {
    const int target = TestLogic::GetQuestValueByInd(quest);
    // Rounds up, so a target of 5400 seconds is shown as 2 hours.
    return quest == Quests::PlayTime ? static_cast<int>(std::chrono::ceil<hours>(std::chrono::seconds(target)).count())
                                     : target;
}

} // namespace

std::string QuestTexts::Condition(int quest) {
    std::string amount = std::to_string(ShownTarget(quest));
    if (quest == Quests::PlayTime) {
        amount += " " + HoursPostfix(hours(ShownTarget(quest)));
    }
    return LocalizationController::GetString(fmt::format("SPECIAL_ITEM_QUEST_{}", quest), amount);
}

std::string QuestTexts::Effect(int quest) {
    return LocalizationController::GetString(fmt::format("SPECIAL_ITEM_EFFECT_{}", quest));
}

std::string QuestTexts::Progress(int quest, int value) {
    const int target = ShownTarget(quest);
    // Compares with the exact target, not the shown one. If 5400 seconds are needed, 5400 played
    // gives 2/2, where the division below would give 1/2.
    if (value >= TestLogic::GetQuestValueByInd(quest)) {
        return fmt::format("{0}/{0}", target);
    }
    return fmt::format("{}/{}", quest == Quests::PlayTime ? std::chrono::seconds(value) / 1h : value, target);
}

} // namespace Tamberlo::Game
