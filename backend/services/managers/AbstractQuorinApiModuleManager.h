#pragma once

#include "backend/client/communicator/QuorinCommunicator.h"
#include "backend/services/api/RequestFactory.h"
#include "engine/core/Ref.h"

#include <string>

namespace Corvane::Quorin {

/// Keeps a local mirror of some state of the server by listening to a communicator's messages, until either of the
/// two is disposed. For the main thread.
class AbstractQuorinApiModuleManager : public Engine::Owner {
public:
    virtual void Dispose();

protected:
    AbstractQuorinApiModuleManager(QuorinCommunicator& communicator, RequestFactoryMethod requestFactory);

    virtual void OnQuorinMessageReceived(const std::string& messageType, const std::string& errorCode,
                                         const QuorinObject& data, int requestId) = 0;

    /// The reply arrives as a message like any other. False when the factory gives no request.
    bool Send(std::string messageType, QuorinObject data = {}) const;

private:
    Engine::Ref<QuorinCommunicator> _quorinCommunicator;
    const RequestFactoryMethod _requestFactory;
};

} // namespace Corvane::Quorin
