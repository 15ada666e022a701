#pragma once

#include "backend/client/communicator/QuorinCommunicator.h"
#include "backend/services/api/RequestFactory.h"
#include "engine/core/Owner.h"

#include <vector>

namespace Corvane::Quorin {

class QuorinApiModule;

/// What the modules of a typed API share: the way to make requests and to hear the server. For the main thread.
class AbstractQuorinApiService : public Engine::Owner {
public:
    using RequestFactoryMethod = Quorin::RequestFactoryMethod;

    /// The communicator must outlive the service.
    AbstractQuorinApiService(QuorinCommunicator& communicator, AuthSubsystem& auth)
        : _communicator(communicator), _requestFactory(MakeRequestFactory(communicator, auth)) {}

    std::shared_ptr<AbstractCommunicatorRequest> CreateRequest(std::string messageType, QuorinObject data) const {
        return _requestFactory(std::move(messageType), std::move(data));
    }

    /// A member function is subscribed once, however often it is given.
    template <class T, class Method>
    void SubscribeOnMessageReceived(T* owner, Method handler) {
        _communicator.MessageReceived.Remove(owner, handler);
        _communicator.MessageReceived.Add(owner, handler);
    }

    /// The oldest module of that class, or null.
    template <class T>
    T* TryGetModule() const {
        for (QuorinApiModule* module : _modules) {
            if (auto* found = dynamic_cast<T*>(module)) {
                return found;
            }
        }
        return nullptr;
    }

protected:
    void AddMergeableRequestType(QuorinRequestDescriptor descriptor) {
        _communicator.MergeableRequestTypes.push_back(std::move(descriptor));
    }

private:
    friend class QuorinApiModule;

    void AddModule(QuorinApiModule& module) { _modules.push_back(&module); }

    QuorinCommunicator& _communicator;
    const RequestFactoryMethod _requestFactory;
    std::vector<QuorinApiModule*> _modules;
};

} // namespace Corvane::Quorin
