#pragma once

#include "framework/services/purchasing/store/IEnginePurchasingPlatform.h"
#include "framework/services/purchasing/store/IProfileIdProvider.h"

#include <memory>

namespace Corvane::Framework {

/// Google Play: names the player with every purchase, and reads its receipts for analytics.
class GoogleEnginePurchasingService final : public IEnginePurchasingPlatform {
public:
    explicit GoogleEnginePurchasingService(std::shared_ptr<const IProfileIdProvider> profileIdProvider)
        : _profileIdProvider(std::move(profileIdProvider)) {}

    void Configure(Platform::IBillingSdk& billing) override { _billing = &billing; }
    void RefreshObfuscatedProfileId() override;
    PurchaseAnalyticsProperties ProcessReceipt(const Platform::Product& product,
                                               const std::vector<Platform::ReceiptEntry>& entries) const override;

private:
    std::shared_ptr<const IProfileIdProvider> _profileIdProvider;
    Platform::IBillingSdk* _billing = nullptr;
};

} // namespace Corvane::Framework
