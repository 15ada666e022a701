#include "engine/core/Global.h"

#include <vector>

namespace Engine {

namespace {

using Finaliser = void (*)();

std::vector<Finaliser>& Finalisers() {
    static std::vector<Finaliser> finalisers;
    return finalisers;
}

Finaliser TakeLatestFinaliser() {
    const std::lock_guard lock(Detail::GlobalsMutex());
    if (Finalisers().empty()) {
        return nullptr;
    }
    const Finaliser latest = Finalisers().back();
    Finalisers().pop_back();
    return latest;
}

} // namespace

std::recursive_mutex& Detail::GlobalsMutex() {
    static std::recursive_mutex mutex;
    return mutex;
}

void Detail::AddGlobalFinaliser(void (*finalise)()) {
    Finalisers().push_back(finalise);
}

void DestroyGlobals() {
    // One at a time and unlocked: a destructor may join a thread that uses a Global, or bring an earlier one back.
    while (const Finaliser finalise = TakeLatestFinaliser()) {
        finalise();
    }
}

} // namespace Engine
