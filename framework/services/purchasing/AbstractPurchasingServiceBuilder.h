#pragma once

#include "framework/services/ads/IAdService.h"
#include "framework/services/purchasing/IPlatformPurchasingService.h"

namespace Corvane::Framework {

/// What a game gives the PurchasingService. It is needed only while the service is constructed.
class IPurchasingServiceBuilder : public IPlatformPurchasingServiceFactory {
public:
    virtual IPurchasingAnalyticsTracker& GetAnalyticsTracker() const = 0;
    /// May be null.
    virtual IAdService* GetAdService() const = 0;
    virtual std::vector<StoreItemDefinition> GetStoreItems() const = 0;
};

class AbstractPurchasingServiceBuilder : public IPurchasingServiceBuilder {
public:
    IPurchasingAnalyticsTracker& GetAnalyticsTracker() const override { return _analyticsTracker; }
    IAdService* GetAdService() const override { return _adService; }

protected:
    AbstractPurchasingServiceBuilder(IPurchasingAnalyticsTracker& analyticsTracker, IAdService* adService)
        : _analyticsTracker(analyticsTracker), _adService(adService) {}

private:
    IPurchasingAnalyticsTracker& _analyticsTracker;
    IAdService* _adService;
};

} // namespace Corvane::Framework
