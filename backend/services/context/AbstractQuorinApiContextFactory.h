#pragma once

#include "backend/client/core/TransportOrder.h"
#include "backend/services/context/QuorinContext.h"

#include <memory>

namespace Corvane::Quorin {

/// Installs the engine's services first, unless QuorinServices has some already.
QuorinContextParts CreateContextParts(int id, TransportOrder order);

/// Makes what all contexts have, and leaves the API and the tables to the game's own factory.
template <class Context>
class AbstractQuorinApiContextFactory {
public:
    virtual ~AbstractQuorinApiContextFactory() = default;

    /// Each call gives a new, independent context, also for an id in use. For the main thread.
    std::unique_ptr<Context> CreateContext(int id, TransportOrder order = DefaultTransportOrder) const {
        return InternalCreateContext(CreateContextParts(id, std::move(order)));
    }

private:
    virtual std::unique_ptr<Context> InternalCreateContext(QuorinContextParts parts) const = 0;
};

} // namespace Corvane::Quorin
