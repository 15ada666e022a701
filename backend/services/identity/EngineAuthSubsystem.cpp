#include "backend/services/identity/EngineAuthSubsystem.h"

#include "backend/services/identity/Bindings.h"

#include <vector>

namespace Corvane::Quorin {

template <class BindingType>
void EngineAuthSubsystem::AddMissingBinding() {
    if (!FindBinding<BindingType>(false)) {
        _bindings.push_back(CreateBinding<BindingType>());
    }
}

void EngineAuthSubsystem::InitDefaultBindings() {
    AddMissingBinding<DeviceIdBinding>();
    AddMissingBinding<AdvertisingIdBinding>();
    AddMissingBinding<FacebookBinding>();
    AddMissingBinding<AmazonBinding>();
}

Engine::Task<> EngineAuthSubsystem::RegisterAndLogin() {
    if (!Communicator()) {
        co_return;
    }
    const auto providers = std::make_shared<QuorinList>();
    std::vector<Engine::Future<>> fetches;
    for (const auto& binding : _bindings) {
        AuthIdFetcher* fetcher = binding->Fetcher();
        const bool namesDevice =
            dynamic_cast<DeviceIdBinding*>(binding.get()) || dynamic_cast<AdvertisingIdBinding*>(binding.get());
        if (fetcher && (namesDevice || dynamic_cast<IAuthIdFetcherWithToken*>(fetcher))) {
            fetches.push_back(FetchLoginId(binding->ProviderId(), *fetcher, providers, namesDevice));
        }
    }
    for (Engine::Future<>& fetch : fetches) {
        co_await fetch;
    }
    RequestRegisterAndLogin(std::move(*providers));
}

} // namespace Corvane::Quorin
