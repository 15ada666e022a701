#include "game/core/TestLogic.h"

namespace Tamberlo::Game {

int TestLogic::GetQuestValueByInd(int ind) {
    const auto& targets = Flags().SpecialQuests;
    return ind >= 1 && ind <= std::ssize(targets) ? targets[ind - 1] : 0;
}

bool TestLogic::GetDebug() {
    return false;
}

} // namespace Tamberlo::Game
