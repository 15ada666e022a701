#pragma once

#include "backend/services/attributes/AbstractQuorinApiUserAttribute.h"
#include "engine/core/OrderedMap.h"
#include "engine/core/Ref.h"
#include "engine/core/Time.h"

#include <string>
#include <vector>

namespace Corvane::Quorin {

/// Turns a burst of attribute writes into one request. The first write opens a window of RequestDelay, which later
/// ones do not lengthen; at its end the last value of each key goes out. All contexts share it. For the main thread.
class QuorinApiUserAttributeSyncronizer final : public Engine::Owner {
public:
    using SetCallback = AbstractQuorinApiUserAttribute::SetCallback;

    static QuorinApiUserAttributeSyncronizer& Instance();

    Engine::Seconds RequestDelay = 900ms;

    /// The batch leaves through the service of the write that opened the window.
    void AddSetRequest(AbstractQuorinApiService& api, const std::string& key, QuorinValue val, SetCallback callback);

    /// Closes the window and drops its writes, without calling their callbacks.
    void Clear();

private:
    struct SetRequest {
        QuorinValue value;
        std::vector<SetCallback> callbacks;
    };
    using UserAttributeSetRequestsBatch = Engine::OrderedMap<SetRequest>;

    Engine::Task<> DelayedSendSetRequests(Engine::Ref<AbstractQuorinApiService> api);
    static void FlushRequests(AbstractQuorinApiService& api, UserAttributeSetRequestsBatch batch);

    UserAttributeSetRequestsBatch _requests; ///< Not empty exactly while a window is open.
};

} // namespace Corvane::Quorin
