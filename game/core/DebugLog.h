/*
 * Gives the game three log functions that differ only in the type of line and share one check of
 * the flag.
 */
#pragma once

#include "engine/core/Log.h"
#include "game/core/GameFlags.h"

#include <utility>

namespace Tamberlo::Game {

namespace Detail {

template <class... Args>
void WriteDebug(Engine::LogType type, fmt::format_string<Args...> format, Args&&... args) {
    // The flag is tested before formatting, so a silent call builds no text. Its arguments are
    // still evaluated by the caller.
    if (Flags().QuorinDev) {
        Engine::Log::Write(type, fmt::format(format, std::forward<Args>(args)...));
    }
}

} // namespace Detail

// Log lines that are written only while the flag "quorinDev" is on.

template <class... Args>
void DebugLog(fmt::format_string<Args...> format, Args&&... args) {
    Detail::WriteDebug(Engine::LogType::Log, format, std::forward<Args>(args)...);
}

template <class... Args>
void DebugWarning(fmt::format_string<Args...> format, Args&&... args) {
    Detail::WriteDebug(Engine::LogType::Warning, format, std::forward<Args>(args)...);
}

// Errors fall silent with the flag as well; one that must not depend on it goes to the engine's
// log directly.
template <class... Args>
void DebugError(fmt::format_string<Args...> format, Args&&... args) {
    Detail::WriteDebug(Engine::LogType::Error, format, std::forward<Args>(args)...);
}

} // namespace Tamberlo::Game
