/*
 * Carries a module's traffic in both directions. Outgoing parameters are gathered into one object,
 * and the service's factory makes the request for it. Incoming messages reach each module that has
 * a push handler, and the module picks its own by type.
 */
#include "backend/services/api/QuorinApiModule.h"

#include "backend/services/api/AbstractQuorinApiService.h"

namespace Corvane::Quorin {

QuorinApiModule::QuorinApiModule(AbstractQuorinApiService& service) : _quorinApiService(service) {
    service.AddModule(*this);
}

bool QuorinApiModule::SendRequest(std::string messageType, Parameters parameters,
                                  AbstractCommunicatorRequest::ResponseHandler onReply) {
    QuorinObject data;
    for (const Parameter& parameter : parameters) {
        // An unsent parameter leaves no key at all: Optional("level", 0) adds nothing, while
        // {"level", 0} sends a 0.
        if (parameter.sent) {
            data[parameter.key] = parameter.value;
        }
    }
    const auto request = _quorinApiService.CreateRequest(std::move(messageType), std::move(data));
    if (request) {
        request->Request(std::move(onReply));
    }
    return request != nullptr;
}

void QuorinApiModule::AddPushHandler(std::string messageType, AbstractCommunicatorRequest::ResponseHandler handler) {
    // A second handler for the same type replaces the first. Subscribing again for each type does
    // not make a message arrive twice.
    _pushHandlers[std::move(messageType)] = std::move(handler);
    _quorinApiService.SubscribeOnMessageReceived(this, &QuorinApiModule::OnMessageReceived);
}

void QuorinApiModule::OnMessageReceived(const std::string& messageType, const std::string& errorCode,
                                        const QuorinObject& data, int /*requestId*/) {
    if (const auto found = _pushHandlers.find(messageType); found != _pushHandlers.end()) {
        found->second(errorCode, data);
    }
}

} // namespace Corvane::Quorin
