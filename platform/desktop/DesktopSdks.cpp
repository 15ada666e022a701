/*
 * Ties the SDK interfaces to their desktop implementations in one place, so that the rest of the
 * program can work with the interfaces alone.
 */
#include "platform/desktop/DesktopSdks.h"

#include "platform/Sdk.h"
#include "platform/desktop/DesktopAds.h"
#include "platform/desktop/DesktopAppUpdate.h"
#include "platform/desktop/DesktopAssetDelivery.h"
#include "platform/desktop/DesktopAttribution.h"
#include "platform/desktop/DesktopBilling.h"
#include "platform/desktop/DesktopConsent.h"
#include "platform/desktop/DesktopFirebase.h"
#include "platform/desktop/DesktopNotifications.h"
#include "platform/desktop/DesktopPerformanceTuner.h"
#include "platform/desktop/DesktopProductAnalytics.h"
#include "platform/desktop/DesktopPush.h"
#include "platform/desktop/DesktopReachability.h"
#include "platform/desktop/DesktopSharing.h"
#include "platform/desktop/DesktopSocial.h"
#include "platform/desktop/DesktopStoreReview.h"

namespace Platform {

void InstallDesktopSdks() {
    // The interface comes first, its implementation second; a new SDK needs both its include above
    // and a line here. Some of these classes start work in their constructors: DesktopSocial reads
    // its saved sign-in, and DesktopReachability starts its test loop. What they use, such as the
    // data folder and the settings, has to be ready by the time they are built.
    Install<Engine::AssetDelivery, DesktopAssetDelivery>();
    Install<IAdMediationSdk, DesktopAds>();
    Install<IAppUpdateSdk, DesktopAppUpdate>();
    Install<IAttributionSdk, DesktopAttribution>();
    Install<IBillingSdk, DesktopBilling>();
    Install<IConsentSdk, DesktopConsent>();
    Install<IFirebaseSdk, DesktopFirebase>();
    Install<ILocalNotificationsSdk, DesktopNotifications>();
    Install<IPerformanceTunerSdk, DesktopPerformanceTuner>();
    Install<IProductAnalyticsSdk, DesktopProductAnalytics>();
    Install<IPushSdk, DesktopPush>();
    Install<IReachabilityVerifier, DesktopReachability>();
    Install<ISharingSdk, DesktopSharing>();
    Install<ISocialSdk, DesktopSocial>();
    Install<IStoreReviewSdk, DesktopStoreReview>();
}

} // namespace Platform
