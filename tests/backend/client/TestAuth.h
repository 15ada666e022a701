#pragma once

#include "backend/client/login/AuthSubsystem.h"

namespace Corvane::Quorin {

/// Registers with the ids of all its bindings, each prefixed with the context's id.
class TestAuth final : public AuthSubsystem {
public:
    using AuthSubsystem::AuthSubsystem;

private:
    Engine::Task<> RegisterAndLogin() override {
        const auto providers = std::make_shared<QuorinList>();
        for (const auto& binding : _bindings) {
            co_await FetchLoginId(binding->ProviderId(), *binding->Fetcher(), providers, true);
        }
        RequestRegisterAndLogin(*providers);
    }
};

} // namespace Corvane::Quorin
