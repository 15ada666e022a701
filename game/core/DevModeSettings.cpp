/*
 * Gives the engine a name for each developer switch, through which the start scene can set it.
 */
#include "game/core/DevModeSettings.h"

namespace Tamberlo::Game {

ENGINE_COMPONENT(DevModeSettings);

void DevModeSettings::Describe(Engine::Fields& fields) {
    fields("unlockAllLevels", UnlockAllLevels)("adTest", AdTest)("localLoad", LocalLoad);
    fields("notUseBundles", NotUseBundles)("moneyCheat", MoneyCheat)("forLocalBuild", ForLocalBuild);
}

} // namespace Tamberlo::Game
