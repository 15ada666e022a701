/*
 * Gives every caller the same bus, held as an engine global.
 */
#include "game/core/MainMessageBus.h"

#include "engine/core/Global.h"

namespace Tamberlo::Game {

MainMessageBus& Bus() {
    return Engine::Global<MainMessageBus>();
}

} // namespace Tamberlo::Game
