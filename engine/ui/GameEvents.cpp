/*
 * Passes the names sent to one shared event, so a listener must pick out those it wants.
 */
#include "engine/ui/GameEvents.h"

#include "engine/core/Global.h"

namespace Engine::GameEvents {

namespace {

struct Hub {
    Event<const std::string&> received;
};

} // namespace

Event<const std::string&>& Received() {
    return Global<Hub>().received;
}

void Send(const std::string& name) {
    Received().RaiseGuarded(name);
}

} // namespace Engine::GameEvents
