#pragma once

#include "backend/services/api/QuorinApiModule.h"

namespace Corvane::Quorin {

/// Confirms a message that the server wants acknowledged.
class QuorinApiModuleAck final : public QuorinApiModule {
public:
    using QuorinApiModule::QuorinApiModule;
    using AckCallback = Callback<>;

    bool Ack(int ackID, AckCallback callback = nullptr) {
        return Send("ack.ack", {{"ackID", ackID}}, std::move(callback), ErrorCode);
    }
};

} // namespace Corvane::Quorin
