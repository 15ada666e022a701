#include "backend/services/managers/AbstractQuorinApiModuleManager.h"

#include "backend/client/communicator/AbstractCommunicatorRequest.h"

namespace Corvane::Quorin {

AbstractQuorinApiModuleManager::AbstractQuorinApiModuleManager(QuorinCommunicator& communicator,
                                                               RequestFactoryMethod requestFactory)
    : _quorinCommunicator(&communicator), _requestFactory(std::move(requestFactory)) {
    communicator.MessageReceived.Add(this, &AbstractQuorinApiModuleManager::OnQuorinMessageReceived);
    communicator.PreDestroy.Add(this, &AbstractQuorinApiModuleManager::Dispose);
}

void AbstractQuorinApiModuleManager::Dispose() {
    if (const auto communicator = std::exchange(_quorinCommunicator, nullptr)) {
        communicator->MessageReceived.Remove(this);
        communicator->PreDestroy.Remove(this);
    }
}

bool AbstractQuorinApiModuleManager::Send(std::string messageType, QuorinObject data) const {
    const auto request = _requestFactory(std::move(messageType), std::move(data));
    if (request) {
        request->Request();
    }
    return request != nullptr;
}

} // namespace Corvane::Quorin
