/*
 * Assembles the purchasing service from the general billing part and its Google part, handing each
 * new service the same profile id provider.
 */
#pragma once

#include "framework/services/purchasing/store/EnginePurchasingService.h"
#include "framework/services/purchasing/store/GoogleEnginePurchasingService.h"

namespace Corvane::Framework {

/// Builds the binding to the store that the game ships in.
class DefaultEnginePurchasingServiceFactory final : public IPlatformPurchasingServiceFactory {
public:
    // A null provider is replaced here, because GoogleEnginePurchasingService calls the one it is
    // given without checking it for null.
    explicit DefaultEnginePurchasingServiceFactory(std::shared_ptr<const IProfileIdProvider> profileIds = nullptr)
        : _profileIdProvider(profileIds ? std::move(profileIds) : std::make_shared<NullProfileIdProvider>()) {}

    std::unique_ptr<IPlatformPurchasingService> CreatePurchasingService(IPurchaseProcessor& processor) override {
        return std::make_unique<EnginePurchasingService>(
            std::make_unique<GoogleEnginePurchasingService>(_profileIdProvider), processor);
    }

private:
    std::shared_ptr<const IProfileIdProvider> _profileIdProvider;
};

} // namespace Corvane::Framework
