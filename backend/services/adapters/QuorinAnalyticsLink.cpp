#include "backend/services/adapters/QuorinAnalyticsLink.h"

#include "backend/client/locator/QuorinServices.h"
#include "engine/core/Waits.h"

namespace Corvane::Quorin {

QuorinAnalyticsLink::~QuorinAnalyticsLink() {
    // At the application's end the services may have gone first.
    if (_installed && QuorinServices::IsInitialized()) {
        QuorinServices::Analytics().SetTracker(nullptr);
    }
}

Engine::Task<> QuorinAnalyticsLink::Install(Sink* hub) {
    co_await Engine::WaitUntil(QuorinServices::IsInitialized);
    _installed = true;
    QuorinServices::Analytics().SetTracker(hub);
}

} // namespace Corvane::Quorin
