#pragma once

#include "backend/services/api/QuorinApiModule.h"

#include <vector>

namespace Corvane::Quorin {

struct GameVariable {
    std::string key;
    QuorinValue val;

    void Describe(RecordFields& fields) { fields("key", key)("val", val); }
};

/// The project's game variables, which are the same for every user.
class QuorinApiModuleVars final : public QuorinApiModule {
public:
    using QuorinApiModule::QuorinApiModule;
    using GetAllCallback = Callback<std::vector<GameVariable>>;

    bool GetAll(GetAllCallback callback) { return Send("vars.getAll", {}, std::move(callback), ErrorCode, "data"); }
};

} // namespace Corvane::Quorin
