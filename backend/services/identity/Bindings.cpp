#include "backend/services/identity/Bindings.h"

#include "backend/services/identity/IdFetchers.h"
#include "framework/services/social/FacebookProvider.h"

namespace Corvane::Quorin {

using Framework::FacebookProvider;

DeviceIdBinding::DeviceIdBinding(AuthSubsystem& auth)
    : AuthBinding("dvid", std::make_unique<DeviceIdFetcher>(), auth) {}

AdvertisingIdBinding::AdvertisingIdBinding(AuthSubsystem& auth)
    : AuthBinding("adid", std::make_unique<AdvertisingIdFetcher>(), auth) {}

AmazonBinding::AmazonBinding(AuthSubsystem& auth) : AuthBinding("amzn", std::make_unique<AmazonIdFetcher>(), auth) {}

FacebookBinding::FacebookBinding(AuthSubsystem& auth)
    : AuthBinding("fb", std::make_unique<FacebookIdFetcher>(), auth) {}

std::string FacebookBinding::GetAuthToken() const {
    const FacebookProvider* provider = FacebookProvider::GetInstance(false);
    return provider ? provider->AuthToken() : "";
}

void FacebookBinding::FillExtraParameters(QuorinObject& data) const {
    if (FacebookProvider::InstanceInitialized() && FacebookProvider::Instance().IsTrackingLimited()) {
        data["version"] = 2;
    }
}

} // namespace Corvane::Quorin
