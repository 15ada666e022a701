/*
 * Freezes and resumes game time through one global saved scale and an on/off switch. The saved
 * scale is kept after a restore, and zero means that nothing has been saved yet.
 */
#include "framework/services/consent/AdTimeScaleController.h"

#include "engine/core/Global.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

#include <limits>
#include <utility>

namespace Corvane::Framework::AdTimeScaleController {
namespace {

struct State {
    bool enabled = true;
    float savedTimeScale = 0;
};

void RestoreTimeScale() {
    const float saved = Engine::Global<State>().savedTimeScale;
    // With nothing saved, running time is left alone: a scale of 0.5 stays 0.5, while 0 becomes 1.
    if (saved <= 0 && Engine::Time::Scale() > std::numeric_limits<float>::denorm_min()) {
        return;
    }
    Engine::Time::SetScale(saved > 0 ? saved : 1);
    Engine::Log::Info("[AdTimeScaleController] Restored time scale = {}", Engine::Time::Scale());
}

} // namespace

void Zero() {
    if (!Enabled()) {
        Engine::Log::Info("[AdTimeScaleController] Zero - not enabled");
    } else if (const float scale = Engine::Time::Scale(); scale > 0) {
        Engine::Global<State>().savedTimeScale = scale;
        Engine::Time::SetScale(0);
        Engine::Log::Info("[AdTimeScaleController] Zero - Saved time scale = {}", scale);
    }
}

void Restore() {
    if (Enabled()) {
        RestoreTimeScale();
    } else {
        Engine::Log::Info("[AdTimeScaleController] Restore - not enabled");
    }
}

bool Enabled() {
    return Engine::Global<State>().enabled;
}

void SetEnabled(bool enabled) {
    // Only a change from on to off restores. It calls the helper directly because Restore would
    // find the switch already off and merely log.
    if (std::exchange(Engine::Global<State>().enabled, enabled) && !enabled) {
        RestoreTimeScale();
    }
}

} // namespace Corvane::Framework::AdTimeScaleController
