#pragma once

#include "backend/services/api/QuorinApiModule.h"

namespace Corvane::Quorin {

/// Runs the actions that the project defines on the server.
class QuorinApiModuleAction final : public QuorinApiModule {
public:
    using QuorinApiModule::QuorinApiModule;
    using RunCallback = Callback<std::string>;

    bool Run(const std::string& actionID, RunCallback callback = nullptr) {
        return Send("action.run", {{"actionID", actionID}}, std::move(callback), ErrorCode, "actionID");
    }
};

} // namespace Corvane::Quorin
