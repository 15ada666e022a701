/*
 * Simulates the delay and the result of an SDK call, with a setting choosing the result.
 */
#include "platform/desktop/Answer.h"

#include "engine/core/Log.h"
#include "engine/core/Settings.h"
#include "engine/core/Waits.h"

namespace Platform {

Engine::Task<Outcome> Answer(std::string operation) {
    const std::string key = "desktop." + operation;
    std::string selected;
    do {
        // Waiting precedes the first read, so the setting is read at least 50 ms after the start,
        // and again every 50 ms while stalled.
        co_await Engine::RealDelay(50ms);
        selected = Engine::Settings::GetString(key, "ok");
    } while (selected == "stall");

    if (selected == "fail") {
        co_return Outcome::Fail;
    }
    if (selected == "cancel") {
        co_return Outcome::Cancel;
    }
    // An unknown value is only logged, and then counts as "ok".
    if (selected != "ok") {
        Engine::Log::Warning("[Desktop] The setting {} is '{}', not ok, fail, cancel or stall", key, selected);
    }
    co_return Outcome::Ok;
}

} // namespace Platform
