/*
 * Switches on exactly one of two icons, by the flag's value at the time of Awake.
 */
#include "game/core/ui/RewardedIcon.h"

#include "game/core/GameFlags.h"

namespace Tamberlo::Game {

ENGINE_COMPONENT(RewardedIcon);

void RewardedIcon::Awake() {
    _old->SetActive(!Flags().AbNewRewardedIcon);
    _new->SetActive(Flags().AbNewRewardedIcon);
}

} // namespace Tamberlo::Game
