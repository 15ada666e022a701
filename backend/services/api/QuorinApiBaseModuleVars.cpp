/*
 * Copies names and variables out of the map in its own order, and announces once that the values
 * are initialized.
 */
#include "backend/services/api/QuorinApiBaseModuleVars.h"

namespace Corvane::Quorin {

std::vector<std::string> QuorinApiBaseModuleVars::Keys() const {
    std::vector<std::string> names;
    for (const auto& [name, variable] : _items) {
        names.push_back(name);
    }
    return names;
}

// The vector is a copy but its pointers are shared with the module, so a change to a variable
// shows in both.
std::vector<QuorinApiBaseModuleVars::Variable> QuorinApiBaseModuleVars::Values() const {
    std::vector<Variable> variables;
    for (const auto& [name, variable] : _items) {
        variables.push_back(variable);
    }
    return variables;
}

void QuorinApiBaseModuleVars::SetValuesInitialized() {
    // The flag is set before the event, so a handler that calls this again raises nothing.
    if (!std::exchange(_valuesInitialized, true)) {
        ValuesInitializationFinished.Raise();
    }
}

} // namespace Corvane::Quorin
